/*
 * Builds the controls and dialogs shown around a collection's level and stores them in
 * SwipePageCollections. Some buttons are bound on the spot to Mode2LevelMenager or Movement2; the
 * others are only handed over through the page's fields. Those two managers, CurrencyManager and
 * CuratorTools are used during the build, so they must exist first. Several dialogs are registered
 * with pauseWhileShown as they are stored, which ties them to the page.
 */
#include "content/collections/CollectionsContent.h"
#include "content/feed/SwipeContent.h"
#include "content/play/PlayContent.h"
#include "economy/CurrencyManager.h"
#include "play/BallLouncher.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/MovementScript.h"
#include "shell/UIShaker.h"
#include "userlevels/CuratorTools.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale::content {
namespace {

// The plus sign and the number are badges of the same button and would cover each other. Both
// start hidden, and whoever updates the hints has to show just the one that applies.
void addHintButton(const Ui& bar, SwipePageCollections& page) {
    Mode2LevelMenager& sequence = *Mode2LevelMenager::instance;
    page.hintButton = bar.accent(theme::gold).iconButton("hint", "lightbulb-outline");
    page.hintButton->onClick.add([&sequence] { sequence.TryHint(); });
    sequence.hintShakerCollections = page.hintButton->object()->add<UIShaker>();
    sequence.hintPlusCollections = Ui::badge(page.hintButton, "+")->object();
    sequence.hintNumberTextCollections = Ui::badge(page.hintButton);
    sequence.hintPlusCollections->hide();
    sequence.hintNumberTextCollections->setActive(false);
}

// The count and the "AD" badge also share one place on the button. The page gets both, to tell a
// free skip from one paid for with an advertisement.
void addSkipButton(const Ui& bar, SwipePageCollections& page) {
    page.skipButton = bar.accent(theme::sky).iconButton("skip", "skip-next");
    page.skipCountText = Ui::badge(page.skipButton);
    page.skipAdIcon = Ui::badge(page.skipButton, "AD")->object();
}

void addCuratorButtons(const Ui& panel, SwipePageCollections& page) {
    const Ui tools = panel.at(rightRailX, 200).column("curatorButtons");
    page.updateCollectionButton = tools.accent(theme::violet).iconButton("updateCollection", "cloud-upload");
    page.deleteButton = tools.accent(theme::coral).iconButton("deleteCollectionLevel", "delete");
    // The column is registered as one control, so its two buttons appear and disappear together
    // with the other curator tools.
    CuratorTools::instance->controls.push_back(tools.root());
}

void buildControls(const Ui& hud, SwipePageCollections& page) {
    const Ui panel = hud.group("collectionPanel");
    page.collectionPanel = panel.root();
    page.collectionPanel->hide();
    // This group has no picture: it serves purely as a position on the right rail.
    page.sideCoinSpawnPoint = panel.at(rightRailX, 480).group("sideCoinSpawnPoint").root();
    page.homeButton = panel.at(theme::backPlace).iconButton("home", "home");
    CurrencyManager::Instance->homeButtonImage = page.homeButton->object()->add<Group>();

    page.lockButton = addLockButton(panel.at(theme::backPlace.x, theme::bottomBarY), page);
    const Ui bar = panel.at(theme::centerX, theme::bottomBarY).spacing(24).row("bar");
    const auto restart = bar.iconButton("restart", "refresh");
    // The manager is looked up at each press, not captured. The line below needs its launcher
    // already during the build.
    restart->onClick.add([] { Movement2::instance->collectionsRestart(); });
    // The launcher keeps its own list of restart buttons, and this one joins it in addition to
    // calling the restart itself.
    Movement2::instance->LauncherScript->resetButtons.push_back(restart);
    addHintButton(bar, page);
    addSkipButton(bar, page);

    const Ui number = panel.at(476, theme::bottomBarY).spacing(2).row("levelNumber");
    number.caption("#");
    page.collectionText = number.caption("", "collectionText");
    addCuratorButtons(panel, page);
}

void buildUpdatePopUp(const Ui& layer, SwipePageCollections& page) {
    const auto card = layer.popUp("updatePopup", "Update Pinvale");
    card.emblem("download", theme::gold);
    card.caption("This level was made with a newer version of the game");
    // The handler reads page.updatePopup when pressed, so it may be added before the field is set
    // below. It captures the page by reference, which must outlive the button.
    onTap(card.secondary("closeUpdate", "Not now"), [&page] { page.updatePopup->hide(); });
    page.updatePopup = card.root();
}

void buildSkipPopUp(const Ui& layer, SwipePageCollections& page) {
    const auto card = layer.dialog("skipPopUp", "Skip this level?");
    card.emblem("skip-next", theme::sky);
    // The close button is passed to the page without a handler, because leaving this dialog is the
    // page's decision and not a plain hide.
    page.closeSkipPanelButton = card.closeButton();
    card.caption("Your free skips are used up. The level's prize waits until you come back and solve it");
    page.WatchToSkipButton = card.primary("watchToSkip", "Watch an ad", "play-circle");
    // The inner assignment stores the card and passes it on in one step, so the field and the
    // registered panel cannot differ. The update pop-up is not registered this way.
    pauseWhileShown(page, page.skipPopUp = card.root());
}

/// `button` plays it.
SwipePageCollections::MultiplyOffer addOffer(const Ui& card, Ui::Name name, Ui::Words factor, Ref<Button>& button) {
    // The whole row is the button, with the stake, the factor and the terms inside it. The button
    // comes back through the reference parameter, since MultiplyOffer carries only the texts that
    // change.
    button = card.tint(theme::raised).rowButton(name);
    const Ui row = Ui::inside(button);
    SwipePageCollections::MultiplyOffer offer;
    offer.coinsText = row.font(theme::buttonFont).coins("stake").text;
    row.tint(theme::mint).heading(factor);
    offer.timeText = row.grow().right().caption("", "terms");
    return offer;
}

void buildMultiplyPopUp(const Ui& layer, SwipePageCollections& page) {
    const auto card = layer.dialog("multiplyPopup", "Multiply your prize");
    card.emblem("flash", theme::gold);
    page.multiplyEarnedText = card.coins("earned").text;
    card.caption("Beat a room to win more. Fail, and the prize is gone");
    page.doubleOffer = addOffer(card, "double", "×2", page.doubleButton);
    page.tripleOffer = addOffer(card, "triple", "×3", page.tripleButton);
    page.closeMultiplyButton = card.primary("keep", "Keep");
    // The label is kept beside the button, so that its wording can follow the prize.
    page.keepText = page.closeMultiplyButton->label;
    pauseWhileShown(page, page.multiplyPopup = card.root());
}

// Nests the reward dialog inside a plain group. The group is what gets hidden and registered as
// pausing, while the dialog has its own field, so the two can be switched separately. Showing the
// dialog alone has no visible effect as long as the group is hidden.
void buildCompletionPanel(const Ui& layer, SwipePageCollections& page) {
    const Ui panel = layer.group("collectionCompletedPanel");
    panel.root()->hide();
    pauseWhileShown(page, page.collectionCompletedPanel = panel.root());

    const auto card = panel.dialog("normalRewardPanel", "Collection complete");
    page.normalRewardPanel = card.root();
    card.emblem("check");
    page.collectionCompletedNameText = card.heading("", "collectionName");
    card.caption("Your bonus is half of what its levels paid");
    page.bonusPrizeText = card.coins("bonus").text;
    const Ui buttons = card.row();
    page.doubleOrNothingButton = buttons.secondary("doubleOrNothing", "Double");
    page.claimBonusButton = buttons.primary("claimBonus", "Claim");
}

} // namespace

void buildCollectionScreen(Stage& stage, SwipePageCollections& page) {
    equipSwipePage(page);
    buildControls(Ui(stage.layer(Layer::Hud)), page);

    const Ui dialogs(stage.layer(Layer::Dialog));
    buildUpdatePopUp(dialogs, page);
    buildSkipPopUp(dialogs, page);
    buildMultiplyPopUp(dialogs, page);
    buildCompletionPanel(dialogs, page);
}

} // namespace pinvale::content
