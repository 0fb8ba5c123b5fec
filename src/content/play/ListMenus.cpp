/*
 * Builds three menus that lead into play: the specials dialog, the best-of screen that opens over
 * it, and the workshop screen. Each builder stores its root object in Movement2, which also opens
 * and closes the menus. A choice that stands for a level list carries a pointer to the member
 * function that loads it, and its tap loads the list, switches the game mode and page, and starts
 * play. The singletons are looked up when a button is tapped, so they have to exist by the first
 * tap and not while the menus are built.
 */
#include "content/kit/Ui.h"
#include "content/play/PlayContent.h"
#include "play/LevelProgress.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/PageMenager.h"
#include "shell/GameModeChanger.h"
#include "shell/SoundMaker.h"

namespace pinvale::content {
namespace {

using Selector = void (Mode2LevelMenager::*)(int numOfLvls);

/// A best-of list shows all the levels it has.
constexpr int wholeList = std::numeric_limits<int>::max();

struct Choice {
    std::string name;
    std::string_view icon;
    Color color;
    std::string title;
    std::string caption;
};

// Lays out one wide row: the icon on the left, the two lines of words taking the free width, and
// an arrow at the right end. The button comes back with no action, so the caller has to bind one
// or hand the button on.
Ref<Button> addChoice(const Ui& menu, const Choice& choice) {
    const auto button = menu.height(88).tint(theme::raised).rowButton(choice.name);
    const Ui row = Ui::inside(button);
    row.tint(choice.color).width(40).icon(choice.icon);
    const Ui words = row.grow().left().spacing(0).column("words");
    words.heading(choice.title);
    words.caption(choice.caption);
    row.tint(theme::dim).icon("chevron-right", "arrow");
    return button;
}

// The selector and the count are captured by value, because the caller's arguments are gone by the
// time of a tap. A tap on "halloween", for example, calls setLevelsHalloween(seasonalLevelCount)
// on the current Mode2LevelMenager. The list is chosen first, so that it is in place when
// PlayLevelMode runs at the end.
Ref<Button> addList(const Ui& menu, const Choice& choice, Selector select, int levels) {
    return onTap(addChoice(menu, choice), [select, levels] {
        std::invoke(select, *Mode2LevelMenager::instance, levels);
        GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
        PageMenager::instance->switchPage(0);
        Movement2& play = *Movement2::instance;
        play.disableLevelCreator();
        // This runs for the seasonal lists too, although their buttons sit in the specials dialog
        // and not in this panel.
        play.openBestOfSelectionPanel(false);
        play.PlayLevelMode();
    });
}

void buildSpecials(const Ui& layer, Movement2& play) {
    const Dialog card = layer.dialog("specialsPanel", "Specials");
    play.specialsPanel = card.root();
    card.emblem("star", theme::gold);
    onTap(card.closeButton(), [&play] { play.openSpecialsPanel(false); });

    addList(card, {"halloween", "ghost", theme::violet, "Halloween", "Webs and swinging balls"},
            &Mode2LevelMenager::setLevelsHalloween, seasonalLevelCount);
    // addList returns its button so that this list alone can add a second handler for its sound,
    // next to the one that starts play.
    addList(card, {"christmas", "pine-tree", theme::mint, "Christmas", "A present to unwrap in each"},
            &Mode2LevelMenager::setLevelsChristmas, seasonalLevelCount)
        ->onClick.add([] { SoundMaker::instance->playChristmasIntroSound(); });
    // This choice opens a further menu instead of a list, so it does not go through addList. No
    // action is bound here; Movement2 receives the button itself, as it does the back button of
    // the best-of screen.
    play.openBestOfSelectionButton =
        addChoice(card, {"bestOf", "trophy", theme::gold, "Best of", "Four hand-picked lists"});
}

void buildBestOf(const Ui& layer, Movement2& play) {
    const Screen screen = layer.screen("bestOfSelectionPanel", "Best of");
    play.bestOfSelectionPanel = screen.root();
    play.closeBestOfSelectionButton = screen.back;

    addList(screen, {"favourites", "trophy", theme::gold, "Favourites", "The ones we keep coming back to"},
            &Mode2LevelMenager::setBestOfLevels, wholeList);
    addList(screen, {"hardest", "fire", theme::coral, "Hardest", "For a steady hand"},
            &Mode2LevelMenager::setBestOfLevelsHardest, wholeList);
    addList(screen, {"satisfying", "heart", theme::mint, "Most satisfying", "Everything falls into place"},
            &Mode2LevelMenager::setBestOfLevelsSatisfying, wholeList);
    addList(screen, {"attractive", "palette", theme::violet, "Most attractive", "A joy to look at"},
            &Mode2LevelMenager::setBestOfLevelsAttractive, wholeList);
}

void buildSelection(const Ui& layer, Movement2& play) {
    const Screen screen = layer.screen("selectionPanel", "Workshop");
    play.selectionPanel = screen.root();
    onTap(screen.back, [&play] { play.openSelectionPanel(false); });
    onTap(
        addChoice(screen, {"createLevels", "pencil", theme::gold, "Create levels", "Build, test and publish your own"}),
        [&play] { play.openCreativeMenu(); });
    onTap(addChoice(screen, {"playCodes", "barcode", theme::sky, "Play a code", "Levels that friends have sent you"}),
          [&play] { play.openCodeMenu(); });
}

} // namespace

void buildListMenus(Stage& stage, Movement2& play) {
    const Ui dialogs(stage.layer(Layer::Dialog));
    buildSpecials(dialogs, play);
    buildBestOf(dialogs, play); // It opens over the specials.
    // The workshop goes on the Screen layer, unlike the two menus above, which share the Dialog
    // layer.
    buildSelection(Ui(stage.layer(Layer::Screen)), play);
}

} // namespace pinvale::content
