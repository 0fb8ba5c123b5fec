/*
 * Builds the controls for levels that are played singly: the level of the day with its solved
 * dialog, and a room's race with its warning and its question before leaving. A restart bar is
 * added last. Every restart button here ends in the same local function, while leaving goes
 * through Movement2. The managers of both competitions must exist, and so must the versus screen,
 * whose root is copied from the rooms' manager.
 */
#include "competitions/ChallangeManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "content/play/PlayContent.h"
#include "content/play/RestartBar.h"
#include "play/BallLouncher.h"
#include "play/Movement2.h"
#include "shell/UIManager.h"

// The controls of the level of the day and of a room's race.
namespace pinvale::content {
namespace {

// Race restarts come through here as well, so the solved dialog must have been built even when
// only a race is played. Hiding it lets "Again" close the dialog that it sits in. This calls
// Restart directly, where the buttons of the level mode call tryRestart.
void restart(Movement2& play) {
    play.Restart();
    play.lotdSolvedPanel->hide();
}

void addRestartButton(const Ui& place, Movement2& play) {
    const auto button = onTap(place.iconButton("restart", "refresh"), [&play] { restart(play); });
    // The launcher keeps these buttons in one list with the restart button of the level mode. The
    // "Again" button of the solved dialog and the one on the restart bar are not added to it.
    play.LauncherScript->resetButtons.push_back(button);
}

// Both pills are left visible here, and the manager gets the root of each, along with the texts
// for the prize and the bonus, of which the bonus starts empty.
void addPrizeOfTheDay(const Ui& bar) {
    levelOfTheDayManager& daily = *levelOfTheDayManager::Instance;
    const Ui prize = bar.pill("prize");
    daily.lotdCoinObject = prize.root();
    daily.lotdPrizeText = prize.coins("coins").text;
    prize.tint(theme::coral).width(24).icon("fire");
    daily.lotdBonusText = prize.text("", "bonus");

    const Ui solved = bar.pill("solved");
    daily.lotdSolvedObject = solved.root();
    solved.tint(theme::mint).width(24).icon("check");
    solved.text("Solved");
}

void buildLevelOfTheDay(Stage& stage, Movement2& play) {
    const Ui panel = Ui(stage.layer(Layer::Hud)).group("levelOfTheDayPanel");
    play.levelOfTheDayPanel = panel.root();
    play.levelOfTheDayPanel->hide();
    onTap(panel.at(theme::backPlace).iconButton("home", "home"), [&play] { play.backFromLevelOfTheDay(); });
    play.lotdNameText = panel.at(theme::centerX, theme::topBarY).size(230, 52).text("", "creator");
    const Ui bar = panel.at(theme::centerX, theme::bottomBarY).spacing(24).row("bar");
    addRestartButton(bar, play);
    addPrizeOfTheDay(bar);

    const Dialog solved = Ui(stage.layer(Layer::Dialog)).dialog("lotdSolvedPanel", "Solved!");
    play.lotdSolvedPanel = solved.root();
    solved.emblem("check");
    const Ui buttons = solved.row();
    onTap(buttons.secondary("playAgain", "Again", "refresh"), [&play] { restart(play); });
    onTap(buttons.primary("homeAfterSolve", "Home", "home"), [&play] { play.backFromLevelOfTheDay(); });
}

void buildRace(Stage& stage, Movement2& play) {
    const Ui panel = Ui(stage.layer(Layer::Hud)).group("challangeGamePanel");
    play.challangeGamePanel = panel.root();
    play.challangeGamePanel->hide();
    // The back button only asks. The race is left by the "Leave" button of the dialog below, which
    // calls QuitChallange.
    onTap(panel.at(theme::backPlace).iconButton("back", "arrow-left"), [&play] { play.challangeQuitPanel->show(); });
    play.challangeTimerText = panel.at(theme::centerX, theme::topBarY).size(230, 44).title("", "raceTime");
    addRestartButton(panel.at(theme::centerX, theme::bottomBarY), play);

    // The warning is a child of the race's panel, so it disappears with the panel and needs hiding
    // on its own only while a race is on.
    const Ui warning = panel.at(theme::centerX, 728).tint(theme::raised).pill("timeWarning");
    warning.tint(theme::coral).width(24).icon("timer");
    warning.text("time is running out");
    play.challangeEndPopup = warning.root();
    play.challangeEndPopup->hide();

    const Dialog quit = Ui(stage.layer(Layer::Dialog)).dialog("challangeQuitPanel", "Leave the race?");
    play.challangeQuitPanel = quit.root();
    quit.text("The entry fee is not paid back");
    const Ui buttons = quit.row();
    onTap(buttons.secondary("stayInRace", "Stay"), [&play] { play.challangeQuitPanel->hide(); });
    onTap(buttons.danger("leaveRace", "Leave"), [&play] { play.QuitChallange(); });
}

} // namespace

void buildSingleLevelPanels(Stage& stage, Movement2& play) {
    buildLevelOfTheDay(stage, play);
    buildRace(stage, play);
    // The rooms' manager gets this panel from buildVersusScreen, so the rooms must be built before
    // this runs.
    play.challangePanel = BackEnd::ChallangeManager::Instance->challangePanel;

    const auto [row, button] = makeRestartBar(Ui(stage.layer(Layer::Screen)), "lotdResetPanel");
    play.lotdResetPanel = row.root();
    // The bar joins the same list to which wirePlay adds the level mode's own bar.
    UIManager::instance->restartPanels.push_back(play.lotdResetPanel);
    onTap(button, [&play] { restart(play); });
}

} // namespace pinvale::content
