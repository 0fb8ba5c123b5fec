/*
 * Runs the timed modes: plain speedruns over a range of the list, and races over the levels of
 * `GetSpeedrunLevels`. `speedrun` is set in both; `dailySpeedrun` is set for each race, daily or
 * not, and `otherSpeedrun` singles out those that are not the daily one. `updateModes` advances
 * the clock while a run is on, and `completeSpeedrun` either reports the time to a leaderboard or
 * shows the plain panel. `endSpeedrun` clears the three flags, so whatever depends on them has to
 * be done before.
 */
#include "play/Movement2.h"

#include "competitions/dailySpeedrunManager.h"
#include "competitions/leaderboardsManager.h"
#include "competitions/speedrunManager.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Preferences.h"
#include "play/LevelProgress.h"
#include "play/Mode2LevelMenager.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStateManager.h"
#include "shell/GoAnimation.h"
#include "shell/ObjectLists.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale {
namespace {

// Cuts off what lies below a hundredth: 12.349 seconds give 1234.
int hundredthsOf(float duration) {
    return truncateToInt(duration * 100);
}

} // namespace

// Hours, minutes and seconds: 3725 gives 01:02:05.
std::string Movement2::returnSpeedrunTimeText(std::int64_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string Movement2::returnTimeTextMilliseconds(std::int64_t hundredths) {
    constexpr std::int64_t minute = 6000;
    // Below this limit the fields are minutes, seconds and hundredths, up to 60:59:99. From 366000
    // hundredths on they are hours, minutes and seconds, so that value reads 01:01:00.
    if (hundredths >= 61 * minute) return returnSpeedrunTimeText(hundredths / 100);
    return fmt::format("{:02}:{:02}:{:02}", hundredths / minute, hundredths % minute / 100, hundredths % 100);
}

void Movement2::startSpeedrun(bool useTicket) {
    if (!useTicket && !StartPanel->isActive() && Level2Sc->returnSufix().empty()) GoBackToStart();
    speedrun = true;
    dailySpeedrun = false;
    StartPanel->hide();
    beginSpeedrun(rangeLength(speedrunMode));
    loadFirstLevelOfRun(speedrunStartLevels.at(speedrunMode));
}

void Movement2::startDailySpeedrun() {
    // Cleared before the race starts, because `reportToBoard` later chooses the board and the way
    // of submitting by these two flags.
    otherSpeedrun = myPickDailySpeedrun = false;
    if (!startRace(dailySpeedrunManager::instance->recordTime)) return;
    GameStateManager::Instance->OnDailyPlay();
    // Both kinds of race use this one button, so each successful start gives it the action that
    // repeats its own kind.
    bindClick(*dailySpeedrunManager::instance->againButton, [] { dailySpeedrunManager::instance->playAgain(); });
}

void Movement2::startSpeedrun() {
    otherSpeedrun = true;
    // `isSeasonalRun` asks for `otherSpeedrun`, which is why that flag is set first. The range is
    // changed only if it differs, or `prevSpeedrunMode` would be overwritten with the seasonal
    // range itself.
    if (isSeasonalRun() && speedrunMode != seasonalRange) setSpeedrunModeWithoutDots(seasonalRange);
    // A seasonal race passes 0 in place of a record time.
    if (!startRace(isSeasonalRun() ? 0 : speedrunManager::instance->recordTime)) return;
    bindClick(*dailySpeedrunManager::instance->againButton, [this] {
        dailySpeedrunManager::instance->speedrunCompletedPanel->hide();
        startSpeedrun();
    });
}

bool Movement2::startRace(int recordTime) {
    const LevelSettings& levels = Level2Sc->GetSpeedrunLevels();
    // An empty list is refused before the race touches any panel or clock; only `otherSpeedrun`,
    // which the caller may have set, has to be taken back. It also keeps `levels.front()` below
    // from reading an empty list.
    if (levels.empty()) {
        otherSpeedrun = false;
        tellOfMissingLevels();
        return false;
    }
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    disableLevelCreator();
    speedrun = dailySpeedrun = true;
    StartPanel->hide();
    speedrunViewCreator::instance->DeactivateView();
    beginSpeedrun(std::ssize(levels));
    lineUpChaser(recordTime);
    if (!LoadSelectedLevel(levels.front(), 0)) return false;

    goAnimation->startAnimation();
    SoundMaker::instance->play321GoSound();
    dailySpeedrunManager::instance->speedrunResetButton->setActive(true);
    mainCamera().position = {0, raceCameraY, mainCamera().position.z};
    return true;
}

// Common to plain speedruns and races. `levels` serves only for the total in the progress text;
// the end of the run is worked out anew in `completeRunIfOver`.
void Movement2::beginSpeedrun(int levels) {
    speedrunTimer = 0;
    speedrunLvlProgress = 0;
    speedrunLvlProgressText->text = progressText(0, levels);
    dailySpeedrunManager::instance->speedrunResetButton->setActive(false);
    openScoreInputBtn->setActive(false);

    GameModeChanger& modes = *GameModeChanger::instance;
    modes.closeSpeedGoBackPopUp();
    modes.speedrunYayPanel->hide();
    modes.closeSpeedrunYayPopUp();
    SoundMaker::instance->playClickSound();
    Level2Sc->disableHints();
}

void Movement2::tryHalloweenSpeedrun() {
    trySeasonalSpeedrun(halloweenRange, Level2Sc->halloweenLevels, returnLevelProgressHalloween(), halloweenLock);
}

void Movement2::tryChristmasSpeedrun() {
    trySeasonalSpeedrun(christmasRange, Level2Sc->christmasLevels, returnLevelProgressChristmas(), christmasLock);
}

void Movement2::trySeasonalSpeedrun(int range, const LevelSettings& set, int solved, const SeasonalLock& lock) {
    // The seasonal race stays locked until `seasonalLevelCount` levels of the set are solved, and
    // the lock panel shows how far the player has come.
    if (solved < seasonalLevelCount) {
        lock.progressText->text = fmt::format("{}/{} levels", solved, seasonalLevelCount);
        return lock.panel->show();
    }
    // Copies, as a race writes to its entries.
    seasonalLevels.clear();
    for (const auto& level : set) {
        // A longer set is cut to `seasonalLevelCount` levels.
        if (std::ssize(seasonalLevels) == seasonalLevelCount) break;
        seasonalLevels.push_back(std::make_shared<LevelsSetting>(*level));
    }
    seasonalRange = range;
    // `isSeasonalRun` recognises the race by comparing these two lists, so they must hold the same
    // entries.
    Level2Sc->speedrunLevels = seasonalLevels;
    startSpeedrun();
}

// The entries are shared pointers, so another list with equal levels does not match. Without the
// check for an empty list, two empty ones would compare equal and pass for a seasonal run.
bool Movement2::isSeasonalRun() const {
    return otherSpeedrun && !seasonalLevels.empty() && Level2Sc->speedrunLevels == seasonalLevels;
}

bool Movement2::isPlaying321Go() const {
    return dailySpeedrun && goAnimation->isActive() && !goAnimation->end;
}

void Movement2::updateModes() {
    if (!speedrun) return;
    // The clock stands still during the countdown before a race and in the finish phase, while its
    // text is still refreshed.
    if (!finishPhase && !isPlaying321Go()) countUp(speedrunTimer);
    speedrunTimerText->text = returnTimeTextMilliseconds(hundredthsOf(speedrunTimer));
    if (hasChaser()) runRace();
}

void Movement2::completeSpeedrun() {
    if (Level2Sc->codeLevelLevelModeClone) Level2Sc->codeLevelLevelModeClone->destroy();
    if (hasBoard()) {
        // Reads `speedrunTimer` and `otherSpeedrun`, so it has to come before the lines that clear
        // them. `endSpeedrun` is not called on this path; it follows when the board's panel is
        // closed.
        reportToBoard();
        speedrun = dailySpeedrun = otherSpeedrun = false;
        speedrunTimer = 0;
        closeSpeedrunDisclaimerPanel();
        return;
    }
    speedrunCompletedNameText->text = speedrunNames.at(speedrunMode);
    speedrunCompletedTimeText->text = returnSpeedrunTimeText(truncateToInt(speedrunTimer));
    completedSpeedrunPanel->show();
    endSpeedrun();
}

// A run of 83.5 seconds scores -8350 and so ranks above a slower one with -9000. The texts get the
// whole seconds, 83.
void Movement2::reportToBoard() {
    // The boards rank the highest score first.
    const int score = -hundredthsOf(speedrunTimer);
    const int wholeSeconds = truncateToInt(speedrunTimer);
    activateSpeedrunCompletedPanel(true, !otherSpeedrun);
    if (otherSpeedrun) return leaderboardsManager::instance->SubmitSpeedrunScore(score, {}, {}, true);

    dailySpeedrunCompletedTimer->text = returnSpeedrunTimeText(wholeSeconds);
    // In this case the time is only filled into the score input and its button enabled; nothing is
    // submitted here.
    if (myPickDailySpeedrun) {
        scoreInput->setText(std::to_string(wholeSeconds));
        openScoreInputBtn->setActive(true);
    } else {
        dailySpeedrunManager::instance->SubmitScore(score);
    }
}

void Movement2::activateSpeedrunCompletedPanel(bool activation, bool daily) {
    Level2Sc->codeLevelLevelMode->LevelObject->hide();
    leaderboardsManager& boards = *leaderboardsManager::instance;
    if (activation) return daily ? boards.openLeaderboardPanel(true) : boards.openSpeedrunLeaderboardPanel(true);

    dailySpeedrunCompletedPanel->hide();
    openScoreInputBtn->setActive(false);
    // With `rankPanel` set, closing stops here and uses the flag up, leaving the level and the
    // run's state untouched.
    if (std::exchange(rankPanel, false)) return;

    Level2Sc->ResetLevelPosition();
    Restart();
    endSpeedrun();
    setCameraToStartPosition();
    deactivateFinishLine();
    GamePanel->hide();
    showSpeedrunsPanel();
    speedrunViewCreator::instance->OpenSpeedrunsView();
}

void Movement2::closeSpeedrunCompletedPanel() {
    activateSpeedrunCompletedPanel(false, dailyPanel);
}

void Movement2::showSpeedrunsPanel() {
    SpeedrunsPanel->show();
    CurrencyManager::Instance->SetSpeedrunSecondsText();
}

void Movement2::endSpeedrun() {
    // This line and the next read the flags that are cleared right after them, so they must stay
    // in front.
    if (hasBoard()) showSpeedrunsPanel();
    if (dailySpeedrun) GamePanel->hide();
    speedrun = dailySpeedrun = otherSpeedrun = false;
    speedrunLvlProgress = 0;
    speedrunTimer = 0;
    // Ranges from `halloweenRange` up were put in place by `setSpeedrunModeWithoutDots`; this
    // brings back the one chosen before.
    if (speedrunMode >= halloweenRange) speedrunMode = prevSpeedrunMode;

    endFinishPhase();
    showGamePanelOfMode();
    setAllActive({speedrunDisclaimerPanel, chaserTransform, goAnimation->object()}, false);
}

void Movement2::addTokens(int amount) {
    prefs().setInt("tickets", prefs().getInt("tickets") + amount);
    // Reads the number back from the preferences, so the new sum must be stored first.
    setTokensDisplay();
}

void Movement2::setTokensDisplay() {
    tokemNumberText->text = std::to_string(prefs().getInt("tickets"));
}

} // namespace pinvale
