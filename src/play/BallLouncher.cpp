/*
 * Lets a ball be pulled back from its seat and shot, by the player or by a solver that calls
 * `Down`, `Drag` and `Up` itself. `WaitingToMove` allows aiming to begin, `WaitingToRelease` lasts
 * while the ball is pulled, and `Released` marks the flight; `seatBall` returns to the first from
 * any of them. The launcher's own collider is on at rest and `coll` in flight, so `coll` also
 * tells whether the ball flies. During the flight `onFrame` keeps up the ball's speed from one
 * frame to the next.
 */
#include "play/BallLouncher.h"

#include "backend/BackEndManager.h"
#include "competitions/ChallangeManager.h"
#include "economy/CurrencyManager.h"
#include "levelcode/levelCreator.h"
#include "play/BallSkins.h"
#include "play/LevelProgress.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/MovementScript.h"
#include "play/Sling.h"
#include "play/obstacles/ballStop.h"
#include "shell/Countdown.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStarter.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"
#include "userlevels/collectionsManager.h"
#include "userlevels/swipeScreens.h"

namespace pinvale {
namespace {

constexpr float negligible = 1e-5f;
constexpr float launcherDepth = -0.01f;

/// A ball that keeps less of its speed than this has been stopped by a fault, not by a bounce.
constexpr float leastSpeedKept = 0.97f;

/// A shot from further than this from the path's end starts a new leg.
constexpr float newLegDistance = 0.05f;

bool solverHasControl() {
    return MovementScript::instance->AiSolving;
}

} // namespace

void BallLouncher::onEnable() {
    enrol(instances, this);
}

void BallLouncher::onStart() {
    gameFocus = true;
    StartLouncher();
}

void BallLouncher::StartLouncher() {
    // The ball must sit at its start when this runs, since the resets return to the places noted
    // here.
    StartPosition = realStartPosition = Ball->position();
    StartLouncherPosition = object()->position();
    WaitingToMove = true;
    tellBallSkins(&skin::Reset);
}

void BallLouncher::ResetPositions() {
    // The launcher moves first, because `seatBall` puts the ball at local zero, which is wherever
    // the launcher then is.
    object()->setPosition(StartLouncherPosition);
    StartPosition = realStartPosition;
    restoreBallSize();
    DisableBalls();
    seatBall();
}

void BallLouncher::ResetPositions(Vec2 spot) {
    // Leaves `realStartPosition` alone; its distance from `StartPosition` is how `chooseTolerance`
    // recognises a stop spot.
    ResetJustPositions(spot);
    seatBall();
}

void BallLouncher::ResetJustPositions(Vec2 spot) {
    object()->setPosition(spot);
    StartPosition = object()->position();
}

void BallLouncher::NextPositions() {
    restoreBallSize();
    seatBall();
    // Makes the present place the new start, so a later `ResetPositions()` comes back here and not
    // to the earlier one.
    StartPosition = realStartPosition = StartLouncherPosition = object()->position();
}

void BallLouncher::seatBall() {
    trail_->setEnabled(false);
    // Cleared before the ball jumps back, so that the jump draws no streak.
    trail_->clear();
    Ball->setLocalPosition(Vec3(0));
    rbBall->setVelocity(Vec2(0));
    coll->setEnabled(false);
    get<Collider>()->setEnabled(true);

    // A reset may come in the middle of a pull, which would otherwise leave the dots, the finger
    // and the disabled reset buttons behind.
    if (WaitingToRelease) endAiming();
    WaitingToMove = true;
    Released = false;
    // Without this, `keepSpeed` would measure the next shot against the speed of the last one.
    prevMagnitude = 0;
    Movement2::instance->ballLounched = false;
    forgetStartWalls();
    tellBallSkins(&skin::Reset);
}

void BallLouncher::restoreBallSize() {
    Ball->setLocalScale(Vec3(ballScale, ballScale, 1));
    trail_->startWidth = trailWidths.x;
    trail_->endWidth = trailWidths.y;
}

void BallLouncher::fitBox(float zoom) {
    // `Drag` keeps the ball between these two corners.
    leftB->setLocalPosition(-boxHalfSize * zoom);
    rightB->setLocalPosition(boxHalfSize * zoom);
}

void BallLouncher::forgetStartWalls() {
    collWall = nullptr;
    wallsStartCollisions.clear();
}

void BallLouncher::DisableBalls() {
    setAllActive(Balls, false);
}

void BallLouncher::setSkins() {
    const int look = GameModeChanger::instance->skin;
    normalBallSkin->setActive(look == 0);
    spiderSkins->setActive(look == 1);
    StartLouncher();
}

void BallLouncher::onPointerDown() {
    if (!solverHasControl()) Down(pointer().position);
}

void BallLouncher::onPointerDrag() {
    if (!solverHasControl()) Drag(pointer().position, false);
}

void BallLouncher::onPointerUp() {
    if (!solverHasControl()) Up();
}

void BallLouncher::Down(Vec2 screenPoint) {
    if (SwipePageCollections::Instance->OnLockedLevel() || leavesPressToPage(screenPoint)) return;
    if (movement2 && movement2->checkForSwingingBalls()) return;
    if (!WaitingToMove || !panelsAllowPlay() || isSliding()) return;
    // Asked last, so the lives panel opens only for a press that would otherwise have begun a
    // shot.
    if (livesAreAtStake() && CurrencyManager::Instance->GetTotalLives() <= 0) {
        return CurrencyManager::Instance->OpenLivesPanel();
    }
    beginAiming();
}

bool BallLouncher::leavesPressToPage(Vec2 screenPoint) const {
    // World units from the ball's centre: the ball and a fingertip beyond its edge, wider than the smallest target.
    constexpr float pageGrabRadius = 0.35f;
    if (!onSwipeScreen()) return false;
    return glm::distance(mainCamera().screenToWorld(screenPoint), Vec2(Ball->position())) > pageGrabRadius;
}

bool BallLouncher::isSliding() const {
    return Level2Sc && Level2Sc->StartTransition;
}

bool BallLouncher::isCountingDown() const {
    return movement2 && movement2->isPlaying321Go();
}

bool BallLouncher::panelsAllowPlay() const {
    using BackEnd::RoomStatus;
    const RoomStatus room = BackEnd::ChallangeManager::Instance->roomStatus;
    if (!gameFocus || (room != RoomStatus::Nothing && room != RoomStatus::Started)) return false;
    if (UIManager::instance->blockingPanelsActive() || (movement2 && movement2->restartPanelsActive())) return false;
    // A hint panel that is growing or shrinking blocks play from half its size up.
    if (hintPanel && hintPanel->localScale().x >= 0.5f) return false;

    const Movement2& play = *Movement2::instance;
    if (room == RoomStatus::Started && !play.OnChallange) return false; // The race is run, its time not yet posted.
    return !anyActive({GameStarter::instance->LoadingScreen, StartPanel, LevelPanel, disclaimerPanel1, disclaimerPanel2,
                       play.levelCreator->CodeMenuPanel, play.levelCreator->creativeMenuPanel, play.codeSolvedPanel,
                       play.swipePageRestartPanel, play.creatorSolvedPanel, GameModeChanger::instance->speedrunYayPanel,
                       collectionsManager::Instance->collectionsPanel});
}

void BallLouncher::beginAiming() {
    WaitingToMove = false;
    WaitingToRelease = true;
    setResetButtons(false);
    ToSlowPanel->hide();
    placeDots();
    setAllActive(Balls, true);
    trail_->setEnabled(false);
    // Has to come before the first `Drag`, which softens the pull by this tolerance.
    chooseTolerance();
    SoundMaker::instance->playBallSelect();
    recordLastPlayed();
    tellBallSkins(&skin::OnBallDown);
}

void BallLouncher::endAiming() {
    WaitingToRelease = false;
    isNotTouching = true;
    setResetButtons(true);
    DisableBalls();
    Finger->hide();
}

void BallLouncher::chooseTolerance() {
    const bool onStopSpot = glm::distance(Vec2(StartPosition), Vec2(realStartPosition)) >= negligible;
    // On a stop spot the tolerance stays as the last shot from the start left it.
    if (onStopSpot) return;
    Tolerance = 1;
    if (!Level2Sc) return;

    // In a level from a code the whole ball stays inside the holder's ring.
    const int index = Level2Sc->CurrentLevelIndex;
    const bool insideRing = index < 1 || index >= builtInLevelCount || Level2Sc->levelHasCode();
    if (const auto holder = Level2Sc->getCurrentLevel()->BallPosition) {
        // With a holder of scale 1.5 and a ball of 0.4, the ball's centre may move 1.1 inside the
        // ring and 1.5 otherwise.
        Tolerance = holder->localScale().x - (insideRing ? ballScale : 0);
    }
}

void BallLouncher::recordLastPlayed() const {
    swipePageLogic& feed = *swipePageLogic::instance;
    if (feed.isLive() && feed.onSwipePage) {
        feed.saveCurrentCode();
    } else if (Level2Sc && Level2Sc->CurrentLevelIndex == Mode2LevelMenager::singleCode &&
               BackEnd::BackEndManager::instance->logedIn) {
        feed.saveCurrentCodeLevelCreator();
    }
}

void BallLouncher::placeDots() {
    placeAimingDots(Balls, StartPosition, Ball->position());
}

void BallLouncher::setResetButtons(bool on) {
    forEachExisting(resetButtons, [on](Button& button) { button.interactable = on; });
}

void BallLouncher::Drag(Vec2 screenPoint, bool AI) {
    if (!WaitingToRelease || isSliding()) return;

    const Vec2 point = mainCamera().screenToWorld(screenPoint);
    const Vec2 offset = point - Vec2(StartPosition);
    if (!AI) {
        // The player's pull is softened by `Tolerance`. The solver's is taken exactly, but one of
        // length 1 or more is ignored and the ball stays where it was.
        Ball->setLocalPosition(softPull(offset, Tolerance));
    } else if (glm::length(offset) < 1) {
        Ball->setLocalPosition(offset);
    }
    // Done in world space and after either kind of pull, so the box limits the solver too.
    Ball->setPosition(glm::clamp(Vec2(Ball->position()), Vec2(leftB->position()), Vec2(rightB->position())));

    placeDots();
    Finger->setPosition(point);
    Finger->show();
    tellBallSkins(&skin::OnBallDrag);
}

void BallLouncher::Up() {
    if (!WaitingToRelease || isSliding()) return;

    // Points from the ball back to its start, so the shot goes against the pull.
    const Vec2 pull = StartPosition - Ball->position();
    // One axis is enough, and the length doesn't count: with a `MinDistance` of 0.2, a pull of
    // (0.25, 0) shoots, but (0.15, 0.15) does not, though it is about 0.21 long.
    const bool farEnough = std::abs(pull.x) > MinDistance || std::abs(pull.y) > MinDistance;
    // Read before `endAiming`, which sets `isNotTouching` back to true.
    const bool touching = !isNotTouching;
    endAiming();
    if (farEnough && !touching && !isCountingDown()) {
        launch(pull);
    } else {
        refuseShot(touching);
    }
    tellBallSkins(&skin::OnBallUp);
}

void BallLouncher::launch(Vec2 pull) {
    trail_->setEnabled(true);
    // The colliders change places before the force is added, so the ball sets off with `coll`
    // already on.
    get<Collider>()->setEnabled(false);
    coll->setEnabled(true);
    rbBall->addForce(slingForce(pull, Speed));
    // Until this is set, `onStep` takes away any speed and puts the ball back on its seat.
    Released = true;

    Movement2& play = *Movement2::instance;
    play.ballLounched = true;
    const Vec2 start = object()->position();
    // A shot from where the path ended adds no second point there. An empty path is left empty.
    if (!play.collisionPoints.empty() && glm::distance(play.collisionPoints.back(), start) > newLegDistance) {
        play.collisionPoints.push_back(start);
    }
    putLifeAtStake();
}

void BallLouncher::refuseShot(bool touching) {
    // A ball that was waiting on a stop spot goes back to that spot, not to the level's start.
    if (movement2 && movement2->ballStop) {
        ResetPositions(movement2->ballStop->object()->position());
    } else {
        ResetPositions();
    }
    // Touching is named first, even if the pull was also too short. A shot refused only because of
    // the countdown gets no message.
    if (touching) {
        showRefusal("Make sure that the ball isn't touching anything", 2);
    } else if (!isCountingDown()) {
        showRefusal("Too slow, try again", 1.5f);
    }
}

void BallLouncher::showRefusal(std::string message, float duration) {
    ToSlowText->text = std::move(message);
    ToSlowPanel->show();
    ToSlowTextTimer = duration;
}

void BallLouncher::onStep() {
    // Holds a ball that is not in flight: whatever pushes it, it loses its speed and returns to
    // the seat before the next shot.
    if (Released || glm::length(rbBall->velocity()) < negligible) return;
    rbBall->setVelocity(Vec2(0));
    Ball->setLocalPosition(Vec3(0));
}

void BallLouncher::onFrame() {
    if (object()->position().z >= 0) object()->setZ(launcherDepth);
    if (countDown(ToSlowTextTimer)) ToSlowPanel->hide();
    if (!movement2) return;

    // A stop spot may move along a path.
    if (!Released && movement2->ballStop) ResetJustPositions(movement2->ballStop->object()->position());
    // Runs after the stop spot was followed, and each frame, since it compares the speed with that
    // of the frame before.
    keepSpeed();
}

void BallLouncher::keepSpeed() {
    Vec2 velocity = rbBall->velocity();
    const float speed = glm::length(velocity);
    const bool flying = coll->isEnabled() && !movement2->ballFixedPoint;
    // After a speed of 10, a drop to 9.5 with no collision noted brings back the old velocity,
    // direction included. A drop to 9.8, or one with a collision, keeps the new direction and is
    // scaled back up to 10.
    if (flying && !ballCollision && speed < leastSpeedKept * prevMagnitude) {
        velocity = prevVelocity;
    } else {
        // A speed of 0 has no direction to scale, and would divide by zero.
        if (speed < prevMagnitude && speed != 0) velocity *= prevMagnitude / speed;
        // A noted collision excuses one frame only; the next drop needs a new one.
        ballCollision = false;
    }
    // Capped before it is remembered, so the next frame doesn't scale the ball back up beyond
    // `maxSpeed`.
    if (coll->isEnabled() && glm::length(velocity) > maxSpeed) velocity = glm::normalize(velocity) * maxSpeed;

    rbBall->setVelocity(velocity);
    // A gain in speed is stored as well, and becomes the speed to keep from then on.
    prevMagnitude = glm::length(velocity);
    prevVelocity = velocity;
}

} // namespace pinvale
