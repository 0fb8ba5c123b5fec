/*
 * Runs one attempt at a level from loading through fail to restart, and drives the per-frame work
 * of the play controller. LoadSelectedLevel has the level manager place the level, then adopts its
 * walls, barrier, ball position and obstacles and begins the attempt. PrepareRestart fails the
 * attempt by pinning the ball through ballFixedPoint, and Restart puts launcher, barrier and
 * obstacles back. Loading and restarting share beginAttempt, which clears the state of the last
 * attempt, including the recorded path; both put the ball's starting point into that path
 * afterwards.
 */
#include "play/Movement2.h"

#include "economy/CurrencyManager.h"
#include "levelcode/LevelFrame.h"
#include "platform/storage/Preferences.h"
#include "play/BallLouncher.h"
#include "play/BallSkins.h"
#include "play/Mode2LevelMenager.h"
#include "play/levelProgressManager.h"
#include "play/obstacles/MovingObstacle.h"
#include "shell/GameModeChanger.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/swipePageLogic.h"
#include "userlevels/swipeScreens.h"

namespace pinvale {
namespace {

constexpr float normalSolveDelay = 1.6f;
constexpr float speedrunSolveDelay = 0.8f;

/// The barrier is a wall of the frame's thickness; its holder gives it its length.
constexpr Vec3 closedBarrierScale{1, 0.5f, 1};

template <class SwipeScreen>
void lowerAutomaticLock(SwipeScreen& screen) {
    if (screen.onSwipePage && screen.lockedIn) screen.lockUnlock(false, false);
}

} // namespace

void Movement2::onWake() {
    startChaserPosition = chaserTransform->position();
}

void Movement2::onStart() {
    updateSlider(false);
    prefs().setFlag("ThiccWall", true);
    reportedScore = solvedInAllSets();
    for (const auto& button : {openBestOfSelectionButton, closeBestOfSelectionButton}) {
        // One handler serves both buttons and tells them apart by identity. The button is captured
        // by copy because the list that the loop runs over is gone when the click comes.
        button->onClick.add([this, button] {
            SoundMaker::instance->playClickSound();
            openBestOfSelectionPanel(button == openBestOfSelectionButton);
        });
    }
    StartLaserScale = closedBarrierScale;
    startModes();
}

void Movement2::onFrame() {
    animateCounterShine();
    keepHouse();
    updateModes();
    runChallangeClock();
    countCodeTimerDown();
    if (IsOut) runSolveSequence();
    animateBarrier();
    returnCamera();
}

void Movement2::keepHouse() {
    trackVelocity();
    if (pointer().pressed && !onFeedAlone()) checkForSwingingBalls();
    // Repeated each frame while the attempt is failed, so that nothing moves the ball off the
    // spot. It comes before the positions are shifted, so the history holds the pinned place.
    if (ballFixedPoint) object()->setPosition(*ballFixedPoint);
    if (proctectorWallsTouched) fadeInProtectorWalls();
    // Drops the oldest position and appends the present one; trackVelocity has run by then and saw
    // the history without this frame.
    positions = {positions[1], positions[2], ballPosition()};
}

bool Movement2::LoadSelectedLevel(std::string code, int SelectedLevel) {
    return LoadSelectedLevel(LevelsSetting::fromCode(std::move(code)), SelectedLevel);
}

bool Movement2::loadListLevel(int index) {
    const auto entry = Level2Sc->listEntry(index);
    // An index outside the list ends here with false, without the message and the return to a menu
    // that refuseLevel brings.
    return entry && LoadSelectedLevel(entry, index);
}

bool Movement2::LoadSelectedLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel) {
    GameModeChanger::instance->closeSpeedGoBackPopUp();
    showGamePanelOfMode();
    ResetAllObstacles();
    // Must precede the test of realLevel below, which depends on what the manager has just placed.
    if (!Level2Sc->SetFirstLevel(level, SelectedLevel)) {
        refuseLevel();
        return false;
    }

    // When the manager has taken this level as realLevel, the object on screen is
    // codeLevelLevelMode, and the walls, ball holder and obstacles must be read from that one.
    const bool builtFromCode = Level2Sc->realLevel == level;
    const LevelsSetting& placed = builtFromCode ? *Level2Sc->codeLevelLevelMode : *level;
    proctectorWalls = builtFromCode     ? levelModeProctectorWalls
                      : onSwipeScreen() ? placed.proctectorWalls
                                        : realProctectorWalls;

    // The ball may still be flying through the level before this one.
    LauncherScript->ResetPositions();
    adoptLevel(placed);
    LauncherScript->StartLouncher();
    beginAttempt();
    // beginAttempt has just emptied the path, and the launcher has been moved to the new level, so
    // the path starts from the ball's new place.
    collisionPoints = {ballPosition()};
    // A level that asks for no bounces has its exit open from the start.
    if (RequestedBounces == 0) OpenTheWall();

    closeLevelPanel();
    GamePanel->setActive(SelectedLevel != Mode2LevelMenager::singleCode && !onLevelOfTheDay && !OnChallange);
    ghost->hide();
    showLevelTitle();
    showCodeTimer(false);
    movingObstacles.clear();
    for (const Ref<Object>& child : placed.LevelObject->child(levelObjectLayout::Obstacles)->children()) {
        // Only direct children of the obstacle holder are looked at, and those without a
        // MovingObstacle are passed over.
        if (const auto obstacle = child->get<MovingObstacle>()) movingObstacles.push_back(obstacle);
    }
    // Comes after the moving obstacles are listed, because it ends with a reset that should find
    // the new level's lists in place.
    adoptPaths(placed);
    return true;
}

void Movement2::adoptLevel(const LevelsSetting& level) {
    RequestedBounces = level.RequestedBounces;
    Side = level.Side;

    RedWall = Laser = level.RedWall;
    RedWall->get<Sprite>()->setEnabled(true);
    level.LHandle->hide();
    level.RHandle->hide();
    StartLaserPoition = Vec3(0);
    // The barrier's resting values are set before resetBarrier, so that the reset does not work
    // from those of the level before.
    StartLaserScale = closedBarrierScale;
    resetBarrier();

    // The holder's world position is turned into an offset from the level: a ball at (5, 3) in a
    // level at (4, 1) gives (1, 2).
    BallLouncher->setLocalPosition(Vec2(level.BallPosition->position() - level.LevelObject->position()));
    LauncherScript->fitBox(level.LevelObject->localScale().x);
}

void Movement2::adoptPaths(const LevelsSetting& level) {
    movementBehaviours = level.movementBehaviours;
    movementBehavioursV2 = level.movementBehavioursV2;
    ResetAllObstacles();
}

void Movement2::beginAttempt() {
    // A solution's times count in frames from here, and must meet the same physics steps in every attempt.
    scene().restartStepCadence();
    BounceCount = 0;
    IsOut = false;
    // Filled in advance with the delay of the current mode, so the mode flags must be set before
    // the attempt begins.
    timer = solveDelay();
    ballFixedPoint.reset();
    Ball->setVelocity(Vec2(0));
    collisionChecker->show();
    collisionPoints.clear();
    // Follows the reset of BounceCount, from which the counter is worked out.
    showCounter();
    stopTrail();
    releaseStopSpot();
    releaseMirror();
}

void Movement2::refuseLevel() {
    UIManager::instance->showMessage("This level can't be played: it is damaged, or needs a newer version of the game",
                                     ErrorMessage, true);
    // The first mode that matches decides where the player is taken; the plain level menu is left
    // for when none is on.
    if (onLevelOfTheDay) {
        backFromLevelOfTheDay();
    } else if (OnChallange) {
        QuitChallange();
    } else if (speedrun || attemptMode || noFailMode) {
        leaveRun();
    } else {
        BactToSelect();
    }
}

void Movement2::PrepareRestart() {
    if (SwipePageCollections::Instance->onSwipePage) CurrencyManager::Instance->ConsumeLives(1);
    // This is what pins the ball: keepHouse moves it back here until beginAttempt clears the
    // value.
    ballFixedPoint = ballPosition();
    Ball->setVelocity(Vec2(0));
    stopMovingWalls();
    ghost->setPosition(*ballFixedPoint);
    ghost->show();

    // In a no-fail run a fail completes the run, so no restart panel is offered.
    if (noFailMode) {
        completeNoFailMode();
    } else {
        showRestartPanelOfMode();
    }
    if (attemptMode) increaseAttemptCount();
    showGamePanelOfMode();
    // Has to follow showGamePanelOfMode, which chooses the panels by mode, so that these two modes
    // end up without the level controls.
    if (onLevelOfTheDay || OnChallange) levelGamePanel->hide();
    const bool inRun = attemptMode || noFailMode || speedrun;
    backTolevelBtnRestart->setActive(!inRun);
    homeBtnRestart->setActive(!inRun);
    // Revival is offered only while SecondChance has not been used.
    ReviveButton->setActive(!revived);

    SoundMaker::instance->playSound(SoundMaker::Lose, false);
    tellBallSkins(&skin::OnFail);
    levelProgressManager::Instance->storeTotalBounces();
}

void Movement2::Restart() {
    physics().gravity = Physics::defaultGravity;
    LauncherScript->ResetPositions();
    UIManager::instance->disableRestartPanels();
    hideResultPanels();
    resetBarrier();
    // resetBarrier has closed the exit, so a level without requested bounces needs it opened again
    // here.
    if (RequestedBounces == 0) openBarrierAtOnce();
    ResetAllObstacles();
    beginAttempt();
    collisionPoints = {ballPosition()};

    // The exchange clears the request as it reads it, so the spider is spared for one restart
    // only.
    if (!std::exchange(dontResetSpider, false)) Level2Sc->resetSpiderLauncher();
    if (ghostReset) ghost->hide();
    levelProgressManager::Instance->storeTotalBounces();
    if (const auto worn = shop::Instance->selectedSkin) worn->skinObject->show();
    lowerAutomaticLock(*swipePageLogic::instance);
    lowerAutomaticLock(*SwipePageCollections::Instance);
}

void Movement2::tryRestart() {
    // Once a race has entered its finish phase the clock has stopped, and a restart would put the
    // ball back into a level already solved.
    if (dailySpeedrun && finishPhase) return;
    Restart();
    SoundMaker::instance->playSound(SoundMaker::Click, false);
}

void Movement2::collectionsRestart() {
    // Asked before Restart, while swipePageRestartPanel still shows whether this restart follows a
    // fail.
    TryConsumeLives();
    Restart();
    SoundMaker::instance->playSound(SoundMaker::Click, false);
}

void Movement2::TryConsumeLives() {
    // A fail has taken its life already.
    CurrencyManager& wallet = *CurrencyManager::Instance;
    if (wallet.inGame && !swipePageRestartPanel->isActive()) wallet.ConsumeLives(1);
}

void Movement2::disableSwipePageRestartPanel() {
    Restart();
    swipePageRestartPanel->hide();
}

void Movement2::showLevelTitle() {
    // otherSpeedrun is tested first because dailySpeedrun is also set for published and seasonal
    // races. Indices count from 0, so index 4 reads "level 5".
    LevelText->text = otherSpeedrun   ? "Speedrun"
                      : dailySpeedrun ? "Daily Speedrun"
                                      : fmt::format("level {}", Level2Sc->CurrentLevelIndex + 1);
}

void Movement2::showCounter() {
    BounceIndex = RequestedBounces - BounceCount;
    // Bounces beyond the request make BounceIndex negative: 3 requested and 5 made give -2, shown
    // as 0.
    counterText->text = std::to_string(std::max(BounceIndex, 0));
}

void Movement2::stopTrail() {
    trail_->setEnabled(false);
    trail_->clear();
}

float Movement2::solveDelay() const {
    return speedrun || dailySpeedrun ? speedrunSolveDelay : normalSolveDelay;
}

} // namespace pinvale
