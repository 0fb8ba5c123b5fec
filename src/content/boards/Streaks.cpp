/*
 * Builds what surrounds the level of the day: the streaks screen, the offer of a newer level and
 * the freeze card, then the buttons that start the level or open the streaks. The parts are stored
 * in levelOfTheDayManager, which also gets the factory for the streak rows. Building needs
 * CurrencyManager and UIManager in place. The opening buttons wait for wiring, since they sit on
 * the start screen, among the trophies and beside the level in play.
 */
#include "competitions/levelOfTheDayManager.h"
#include "competitions/scoreField.h"
#include "content/boards/BoardsContent.h"
#include "content/boards/ScoreRow.h"
#include "content/play/PlayContent.h"
#include "content/shell/StartScreen.h"
#include "economy/CurrencyManager.h"
#include "play/Movement2.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

Ref<Object> makeStreakRow() {
    const Ref<Object> row = makeScoreRow();
    // Alters the row's own image instead of adding one, so scoreField still points to the image on
    // show.
    Image& mark = *row->get<scoreField>()->crownImage;
    mark.picture = Picture::icon("fire");
    mark.color = theme::coral;
    mark.size = Vec2(28);
    return row;
}

Ref<Image> addMilestoneBar(const Ui& card) {
    constexpr float length = 400;
    const Ui bar = card.box("milestones", {length, 76});
    const auto fill = bar.at(0, 0).width(length).tint(theme::coral).progressBar("streakBar");
    for (const auto& [streak, art] : {std::pair{3, "skins/hot"}, {10, "skins/hotter"}, {30, "skins/fire"}}) {
        // Places a milestone by its share of the bar, measured from the middle. A streak of 0
        // would be at 400 * -0.5 = -200, the left end, and one equal to fullBarStreak is at 400 *
        // 0.5 = 200, the right end. The cast makes this a float division, which keeps the
        // fraction.
        const float x = length * (static_cast<float>(streak) / levelOfTheDayManager::fullBarStreak - 0.5f);
        bar.at(x, 0).image("reward", Picture::art(art), Vec2(36));
        bar.at(x, -32).caption(std::to_string(streak));
    }
    // The caller gets the fill alone; the rewards and their numbers stay as built.
    return fill;
}

void addStreakSection(const Ui& screen, levelOfTheDayManager& daily) {
    const Ui card = screen.spacing(4).card("strikeSection");
    daily.strikeSection = card.root();
    const Ui top = card.spacing(theme::smallGap).row();
    top.width(40).tint(theme::coral).icon("fire");
    daily.strikesText = top.grow().title("", "streak");

    daily.freezeStreakButton = top.tint(theme::raised).pillButton("freeze");
    const Ui face = Ui::inside(daily.freezeStreakButton);
    face.image("flake", Picture::art("wallet/freeze"), Vec2(28));
    face.text("Freeze", "label");
    // Joins a list in CurrencyManager to which the freeze card adds its own count, so one update
    // can reach both.
    CurrencyManager::Instance->streakFreezeTexts.push_back(face.tint(theme::sky).text("0", "freezes"));
    daily.strikesSlider = addMilestoneBar(card);
}

void buildStreaksPanel(const Ui& layer, levelOfTheDayManager& daily) {
    const Screen screen = addBoardScreen(layer, "strikesPanel", "Streaks");
    daily.strikesPanel = screen.root();
    daily.closeStrikePanelButton = screen.back;

    addStreakSection(screen, daily);
    daily.endsInTimeTextStrikes = screen.caption("", "newLevelIn");
    daily.strikesContent = screen.scrollList("streakRows", "Solve the level of the day to start a streak").content();
    daily.scoreFieldPrefab = makeStreakRow;
    // On the canvas and not in the column, so the spinner takes no room from the rows.
    daily.strikesMenuLoadingAnimation = screen.canvas.at(theme::centerX, 560).width(64).spinner();

    const Ui buttons = screen.spacing(12).row("buttons");
    daily.keepPlayingSolvedBtn = buttons.secondary("keepPlaying", "Keep playing");
    daily.playNewOneSolvedBtn = buttons.primary("playNewOne", "New level");
    // UIManager holds the button, and levelOfTheDayManager the object it sits on.
    UIManager::instance->discordButtonLOTD =
        buttons.size(theme::buttonHeight, theme::buttonHeight).iconButton("community", "account-multiple");
    daily.discordObject = UIManager::instance->discordButtonLOTD->object();
}

void buildNewLevelOffer(const Ui& layer, levelOfTheDayManager& daily) {
    const Dialog card = layer.dialog("newOneAvailablePanel", "A new level is here");
    daily.newOneAvailablePanel = card.root();
    // addBoardScreen does this for whole screens; a dialog that must block the launcher is added
    // by hand.
    UIManager::instance->blockingPanels.push_back(card.root());
    card.emblem("calendar-today", theme::coral);
    card.caption("Only the newest level of the day counts for your streak");
    daily.playNewOneBtn = card.primary("playNewOne", "Play the new one", "play");
    daily.keepPlayingBtn = card.secondary("keepPlaying", "Keep playing");
    daily.closeNewAvailablePanelBtn = card.closeButton();
}

void buildFreezeOffer(const Ui& layer, levelOfTheDayManager& daily) {
    const Dialog card = layer.dialog("streakFreezePanel", "Streak freeze");
    daily.streakFreezePanel = card.root();
    card.root()->setSiblingIndex(0); // The coin shop opens over it.
    card.image("flake", Picture::art("wallet/freeze"), Vec2(96));
    card.caption("Keeps your streak for a day without a solve. That day's prize is given up.");

    const Ui owned = card.spacing(theme::smallGap).row("owned");
    owned.text("You have");
    CurrencyManager::Instance->streakFreezeTexts.push_back(owned.tint(theme::sky).text("0", "freezes"));
    daily.streakFreezePriceText = card.font(theme::titleFont).coins("price").text;
    daily.streakFreezePurchaseBtn = card.primary("buyFreeze", "Buy one");
    daily.closeFreezePanelButton = card.closeButton("closeFreeze");
}

} // namespace

void buildStreaks(Stage& stage) {
    // Created first, as the three builders below store their parts in it.
    levelOfTheDayManager& daily = *stage.addManager<levelOfTheDayManager>("levelOfTheDayManager");
    const Ui dialogs(stage.layer(Layer::Dialog));
    buildStreaksPanel(Ui(stage.layer(Layer::Screen)), daily);
    buildNewLevelOffer(dialogs, daily);
    buildFreezeOffer(dialogs, daily);
}

void wireStreaks() {
    levelOfTheDayManager& daily = *levelOfTheDayManager::Instance;
    daily.levelOfTheDayButton = withSpinner(startButton("dailyLevel"), daily.playButtonBusy);

    // The one beside the level in play is the one it wires.
    const Ui bar(Movement2::instance->levelOfTheDayPanel->find("bar"));
    // This button and the one among the trophies share strikesButtonBusy, so a wait shows on both,
    // whichever was pressed.
    daily.openStrikesPanelButton =
        withSpinner(bar.accent(theme::coral).iconButton("streaks", "fire"), daily.strikesButtonBusy);
    const auto boards = trophyBoards().accent(theme::coral).secondary("streaks", "Streaks", "fire");
    // The manager's field holds a single button, so this second one calls the manager directly.
    onTap(withSpinner(boards, daily.strikesButtonBusy), [&daily] { daily.tryOpeningStrikesPanel(); });
}

} // namespace pinvale::content
