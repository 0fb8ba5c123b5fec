/*
 * Carries a solved level on to whatever comes next. `runSolveSequence` shows the counter's shine
 * while `timer` runs down, then `handOverSolve` picks the mode that owns the level. Levels of a
 * list go to `NextLevel`, which counts the run's progress and then completes the run, finishes the
 * list or slides the next level in; code levels have a similar path in `NextCode`. The remaining
 * functions move and colour the shine, and count solved levels for the progress bar.
 */
#include "play/Movement2.h"

#include "competitions/ChallangeManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "economy/background.h"
#include "economy/shop.h"
#include "levelcode/levelCreator.h"
#include "play/BallLouncher.h"
#include "play/LevelProgress.h"
#include "play/Mode2LevelMenager.h"
#include "play/PageMenager.h"
#include "shell/Countdown.h"
#include "shell/SoundMaker.h"
#include "userlevels/swipeScreens.h"

namespace pinvale {
namespace {

// The shine's clock runs down from `shineSeconds`, and it sweeps once that is below the start time.
constexpr float shineSeconds = 1.7f;
// The sweep begins 1.7 - 1.2 = 0.5 seconds after the shine's clock is set; in a speedrun it takes
// only 0.05 seconds.
constexpr float normalShineStart = 1.2f;
constexpr float speedrunShineStart = 1.65f;
// For this long after the sweep begins the counter blends towards the shine colour, and after that
// back again.
constexpr float shineGlowSeconds = 0.5f;
// Eight such steps take the blend from 0 to 1, where it is held by the clamp.
constexpr float shineBlendStep = 0.125f; ///< In one frame.
constexpr Vec3 shineStart{-200, 0, 0};
constexpr float shineSoundX = -0.5f;

} // namespace

std::string Movement2::progressText(int done, int total) {
    return fmt::format("{}/{}", done, total);
}

void Movement2::runSolveSequence() {
    if (timer <= 0) {
        SoundMaker::instance->playSound(SoundMaker::Score, false);
        return handOverSolve();
    }
    // The shine has a clock of its own, and is started only when that has run out. Starting it at
    // each call would hold it at its first position.
    if (counterShineTimer <= 0) PlayCounterShineAnimation(shineStartTime());
    countDown(timer);
    // The swipe screens celebrate in their own way, and at once.
    if (onSwipeScreen()) handOverSolve();
}

/// Stores at once what `NextLevel` would store after the solve delay, so that a game killed in that time keeps the
/// solve. `NextLevel` then finds the level solved, and pays no second prize.
void Movement2::keepSolve() {
    // These are the cases in which `handOverSolve` reaches `NextLevel`, less the daily runs, which
    // reach it too but are left out here.
    const bool leadsToNextLevel = !onSwipeScreen() && !onLevelOfTheDay && !OnChallange && !dailySpeedrun &&
                                  Level2Sc->CurrentLevelIndex != Mode2LevelMenager::singleCode;
    if (!leadsToNextLevel) return;
    noteProgressMade();
    // `NextLevel` returns from `completeRunIfOver` before it gets to the list's next level, so a
    // solve that ends a run is not stored here either.
    const bool endsRun = (speedrun && endsRange(speedrunMode)) || (attemptMode && endsRange(failCountMode)) ||
                         (noFailMode && isLastOfList());
    if (endsRun) return;
    if (isLastOfList()) {
        // The last level has no successor and is stored with the same call as in `finishList`.
        setLevelSolved(Level2Sc->CurrentLevelIndex, Level2Sc->returnSufix());
    } else {
        Level2Sc->markCurrentLevelSolved();
    }
}

// The order of the tests matters. Swipe screens, the level of the day and challenges are
// recognised by their own flags, and only when none of these is set does the level index tell a
// list level from a single code.
void Movement2::handOverSolve() {
    if (SwipePageCollections::Instance->onSwipePage) {
        stopScoring();
        startShineAnimCollection();
    } else if (swipePageLogic::instance->onSwipePage) {
        stopScoring();
        startShineAnim();
        PlayCounterShineAnimation(shineStartTime());
    } else if (onLevelOfTheDay) {
        stopScoring();
        levelOfTheDayManager::Instance->reportLevelSolved();
    } else if (OnChallange) {
        stopScoring();
        endChallange();
        // `endChallange` leaves the start time alone, so the elapsed time can still be worked out
        // after it.
        BackEnd::ChallangeManager::Instance->OnChallangeSolved(realTime() - challangeStartTime);
    } else if (Level2Sc->CurrentLevelIndex != Mode2LevelMenager::singleCode) {
        NextLevel();
    } else if (levelCreator->creator) {
        finishTestPlay();
    } else {
        finishCodeLevel();
    }
}

// For the modes that do not move on to another level by themselves. `timer` is refilled because a
// timer left at zero would make the next `runSolveSequence` hand over at once, without any delay.
void Movement2::stopScoring() {
    get<Collider>()->setEnabled(false);
    collisionChecker->hide();
    timer = solveDelay();
    IsOut = false;
}

void Movement2::startShineAnim() {
    SoundMaker::instance->playScoreSound();
    solvedBadge->show();
    swipePageLogic::instance->OnLevelSolved();
}

void Movement2::startShineAnimCollection() {
    SoundMaker::instance->playScoreSound();
    SwipePageCollections::Instance->OnLevelSolved();
}

void Movement2::finishTestPlay() {
    // Only a solve can tell on which side the ball leaves a custom frame.
    levelCreator->customExitSide = static_cast<ExitSide>(Mode2LevelMenager::getSideFromBallPosition(ballPosition()));
    Restart();
    levelCreator->writeAndSave(true);
    levelCreator->setSolvedPanelCreative();
    creatorSolvedPanel->show();
    levelCreator->activatePublishButton2();
}

void Movement2::finishCodeLevel() {
    levelCreator->validateLevel();
    // With `autoPlay` on, the codes follow one another and the solved panel is skipped.
    if (levelCreator->autoPlay) return NextCode();
    Restart();
    codeSolvedPanel->show();
    showCodeTimer(false);
}

void Movement2::NextLevel() {
    Restart();
    noteProgressMade();
    // Must come before the test for the run's end: a daily run is over when `speedrunLvlProgress`
    // reaches the number of its levels, and that counter is raised here.
    countRunProgress();
    if (completeRunIfOver()) return;

    if (!onFeedAlone()) proctectorWalls = levelModeProctectorWalls;
    if (isLastOfList()) {
        finishList();
    } else {
        turnStoredPage();
        slideToNextLevel();
    }
    if (solvedInAllSets() > reportedScore) updateSlider(true);
}

void Movement2::countRunProgress() {
    if (speedrun) {
        // A race is as long as its own list of levels, a plain speedrun as long as its range.
        const int levels = dailySpeedrun ? std::ssize(Level2Sc->GetSpeedrunLevels()) : rangeLength(speedrunMode);
        speedrunLvlProgressText->text = progressText(++speedrunLvlProgress, levels);
        if (hasChaser()) showChaserIfNear();
    }
    if (attemptMode) AttemptsLvlProgressText->text = progressText(++AttemptsLvlProgress, rangeLength(failCountMode));
    if (noFailMode) showNoFailLevel(Level2Sc->CurrentLevelIndex + 1);
}

// The end of the list also ends a range, so a range whose end index lies beyond the last level can
// still be completed.
bool Movement2::endsRange(int range) const {
    return Level2Sc->CurrentLevelIndex == speedrunEndLevels.at(range) || isLastOfList();
}

bool Movement2::completeRunIfOver() {
    // `&&` binds tighter than `?:`, so a daily run is judged by its counter alone and any other
    // speedrun by its range. A daily run of 5 levels ends when the counter, already raised for
    // this solve, stands at 5.
    if (dailySpeedrun ? speedrunLvlProgress >= std::ssize(Level2Sc->GetSpeedrunLevels())
                      : speedrun && endsRange(speedrunMode)) {
        completeSpeedrun();
    } else if (attemptMode && endsRange(failCountMode)) {
        completeAttemptMode();
    } else if (noFailMode && isLastOfList()) {
        completeNoFailMode();
    } else {
        return false;
    }
    return true;
}

// Both ends belong to the range: start 20 and end 39 give 39 - 20 + 1 = 20 levels.
int Movement2::rangeLength(int range) const {
    return speedrunEndLevels.at(range) - speedrunStartLevels.at(range) + 1;
}

// With 100 levels, index 99 is the last. Daily runs are excepted because `slideToNextLevel` gives
// their levels index 0, which says nothing about a place in the list.
bool Movement2::isLastOfList() const {
    return !dailySpeedrun && Level2Sc->CurrentLevelIndex + 1 >= PageMenager::instance->numOfLvls;
}

void Movement2::turnStoredPage() {
    PageMenager& pages = *PageMenager::instance;
    // With 20 buttons on a page, index 19 ends the first page, as (19 + 1) % 20 is 0. Runs leave
    // the stored page as it was, so it keeps following normal play only.
    const bool endsPage = (Level2Sc->CurrentLevelIndex + 1) % pages.getButtonsNumber() == 0;
    if (endsPage && !speedrun && !attemptMode && !noFailMode) pages.setSelectedPage(pages.selectedPage() + 1);
}

void Movement2::finishList() {
    setLevelSolved(Level2Sc->CurrentLevelIndex, Level2Sc->returnSufix());
    PageMenager::instance->switchPage(0);
    GoBackToStart();
}

void Movement2::slideToNextLevel() {
    const int index = dailySpeedrun ? 0 : Level2Sc->CurrentLevelIndex + 1;
    // The counter was raised for the level just solved, so it is already the index of the next
    // one: 1 after the first solve. `completeRunIfOver` has returned before this point if that
    // index would lie past the end.
    const auto next =
        dailySpeedrun ? Level2Sc->GetSpeedrunLevels().at(speedrunLvlProgress) : Level2Sc->listEntry(index);
    if (Level2Sc->levelHasCode()) Level2Sc->makeACopyLevelMode();
    if (!Level2Sc->SetLevel(next, index, Side)) return refuseLevel();

    beginSlidInAttempt();
    showLevelTitle();
    adoptPaths(*Level2Sc->getCurrentLevel());
}

void Movement2::beginSlidInAttempt() {
    adoptLevel(*Level2Sc->getCurrentLevel());
    beginAttempt();
    ghost->hide();
    // No bounce will come to open the wall in a level that asks for none, so it opens at the
    // start.
    if (RequestedBounces == 0) OpenTheWall();
}

void Movement2::NextCode() {
    // `currentLevel` counts from 0: with 3 codes, 2 is the last, and the player goes back to the
    // code menu.
    if (levelCreator->currentLevel + 1 >= std::ssize(levelCreator->levelCodes)) {
        levelCreator->backToLevelCodeMenu();
        resetBarrier();
        beginAttempt();
        Level2Sc->putLevelInPlace();
        return;
    }
    noteProgressMade();
    Level2Sc->makeACopy();
    // Read before `nextLevel`, so that the new level is placed by the side on which the old one
    // was left, whatever that call does to `Side`.
    const int exitSide = Side;
    if (!levelCreator->nextLevel()) {
        Level2Sc->putLevelInPlace();
        return Restart();
    }
    LauncherScript->ResetPositions();
    Level2Sc->SetLevel(Level2Sc->codeLevel, Mode2LevelMenager::singleCode, exitSide);
    beginSlidInAttempt();
}

// Besides refreshing the counter, it hides the hint tracks, if there are any, and adds the ball's
// present position to `collisionPoints`.
void Movement2::SetNewText() {
    if (currentHints) {
        for (const Ref<Object>& track : currentHints->children()) track->hide();
    }
    showCounter();
    collisionPoints.push_back(ballPosition());
}

float Movement2::shineStartTime() const {
    return speedrun || dailySpeedrun ? speedrunShineStart : normalShineStart;
}

// Resets place, colour, clock and sound flag together, so a shine that is still under way starts
// over from the left.
void Movement2::PlayCounterShineAnimation(float startTime) {
    counterShine->setLocalPosition(shineStart);
    counterShine->show();
    counterColorFloat = 0;
    counterShineStartTime = startTime;
    counterShineTimer = shineSeconds;
    playShine = true;
}

void Movement2::animateCounterShine() {
    if (counterShineTimer <= 0) return;
    countDown(counterShineTimer);
    if (counterShineTimer < counterShineStartTime) {
        counterShine->setPosition(counterShine->position() + shineSpeedVector * frameSeconds);
        // With a start time of 1.2 the blend rises while the clock runs from 1.2 down to 0.7, and
        // falls below that.
        const bool rising = counterShineTimer >= counterShineStartTime - shineGlowSeconds;
        counterColorFloat = clamp01(counterColorFloat + (rising ? shineBlendStep : -shineBlendStep));
        const auto backdrop = shop::Instance->selectedBackground;
        counterText->color = blend(backdrop ? backdrop->counterNormalColor : counterNormalColor,
                                   backdrop ? backdrop->counterShineColor : counterShineColor, counterColorFloat);
    }
    // Clearing the flag limits the sound to one per shine, though the position stays past this
    // point for many frames.
    if (playShine && counterShine->position().x > shineSoundX) {
        SoundMaker::instance->playShineSound();
        playShine = false;
    }
    if (counterShineTimer <= 0) counterShine->hide();
}

void Movement2::updateSlider(bool /*updateAchievement*/) {
    const int solved = returnLevelProgress();
    // The cast forces a fractional division; as integers, 50 of 200 would give 0 rather than 0.25.
    // Seasonal levels do not fill this bar and count only in `solvedInAllSets`.
    Slider_->fillAmount = static_cast<float>(solved) / builtInLevelCount;
    LevelProgressText->text = progressText(solved, builtInLevelCount);
}

int Movement2::returnLevelProgress() {
    return countSolvedLevels(0, builtInLevelCount);
}

int Movement2::returnLevelProgressHalloween() {
    return countSolvedLevels(0, seasonalLevelCount, halloweenSuffix);
}

int Movement2::returnLevelProgressChristmas() {
    return countSolvedLevels(0, seasonalLevelCount, christmasSuffix);
}

int Movement2::solvedInAllSets() {
    return returnLevelProgress() + returnLevelProgressHalloween() + returnLevelProgressChristmas();
}

} // namespace pinvale
