/*
 * Plays levels that stand outside the lists: the level of the day and the levels of a challenge.
 * Both go through `playSingleLevel`, which clears the screen, sets the mode's flag and builds the
 * level from its code; that flag later decides in `handOverSolve` who hears of the solve. A
 * challenge also runs against a clock, which ends it and reports a time beyond any real one when
 * the limit comes near.
 */
#include "play/Movement2.h"

#include "backend/SolvedLevelsManager.h"
#include "backend/UGCLevel.h"
#include "competitions/ChallangeManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "play/Mode2LevelMenager.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStateManager.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

// Seconds before a room's time limit
constexpr float warningMargin = 20;
// With a limit of 120 seconds, the warning shows once 100 seconds have passed, and the challenge
// ends once 110 have.
constexpr float giveUpMargin = 10;

/// Far above any real time. A random part keeps those who ran out of time from sharing a place.
constexpr float outOfTime = 10'000'000;

} // namespace

// `modeFlag` and `controls` are the caller's own flag and game panel, so one path serves both
// modes. False means that the level did not load; `controls` is then not shown, and the callers
// skip the rest of their setup.
bool Movement2::playSingleLevel(const BackEnd::UGCLevel& level, bool& modeFlag, Object& controls) {
    Restart();
    modeFlag = true;
    GameModeChanger::instance->ChangeGameMode(1);
    disableLevelCreator();
    setAllActive({GamePanel, StartPanel, specialsPanel}, false);
    SoundMaker::instance->playClickSound();
    Level2Sc->disableHints();

    const auto setting = LevelsSetting::fromCode(level.code);
    setting->name = level.displayProperty.creatorDisplayName;
    if (!LoadSelectedLevel(setting, 0)) return false;
    levelGamePanel->hide();
    controls.show();
    return true;
}

void Movement2::playLevelOfTheDay(const BackEnd::UGCLevel& level) {
    if (!playSingleLevel(level, onLevelOfTheDay, *levelOfTheDayPanel)) return;
    lotdNameText->text = "Creator:\n" + level.displayProperty.creatorDisplayName;
    levelOfTheDayManager::Instance->showPrize(level);
    GameStateManager::Instance->OnLOTDPlay();
}

void Movement2::backFromLevelOfTheDay() {
    onLevelOfTheDay = false;
    leaveLevel();
    setAllActive({levelOfTheDayPanel, lotdResetPanel, lotdSolvedPanel}, false);
    StartPanel->show();
}

void Movement2::playLevelChallangeLevel(const BackEnd::UGCLevel& level) {
    if (!playSingleLevel(level, OnChallange, *challangeGamePanel)) return;
    challangePanel->hide();
}

void Movement2::QuitChallange() {
    endChallange();
    leaveLevel();
    challangeGamePanel->hide();
    challangePanel->show();
    BackEnd::ChallangeManager::Instance->QuitGame();
}

// Shared by quitting, solving and running out of time. Clearing `OnChallange` also stops the
// clock, since `runChallangeClock` returns at once without it.
void Movement2::endChallange() {
    OnChallange = false;
    setAllActive({challangeQuitPanel, challangeEndPopup, lotdResetPanel}, false);
}

void Movement2::runChallangeClock() {
    if (!OnChallange) return;
    const float elapsed = realTime() - challangeStartTime;
    // The text counts in hundredths: 65.5 seconds become 6550 and read 01:05:50.
    challangeTimerText->text = returnTimeTextMilliseconds(truncateToInt(elapsed * 100));
    challangeEndPopup->setActive(maxChallangeTime < elapsed + warningMargin);

    if (maxChallangeTime >= elapsed + giveUpMargin) return;
    // A ball still in flight must not go on to score as if this were a level of a list.
    Restart();
    // With the flag cleared before the report, later calls of this clock return early and the
    // timeout is reported once.
    endChallange();
    BackEnd::ChallangeManager::Instance->OnChallangeSolved(outOfTime + rng().range(0.f, 2.f));
}

} // namespace pinvale
