/*
 * Turns the ball's contacts into a bounce count, and that count into the state of the exit. A
 * contact runs through PerformCollision, which filters and counts it; the bounce that reaches
 * RequestedBounces opens the barrier, and a further counted one leads to PrepareRestart.
 * OpenTheWall and CloseTheWall switch the red wall's collider at once, while ReadyOpen and
 * ReadyClose leave the visible change to animateBarrier, one step per call. Passing the exit
 * trigger sets IsOut, after which contacts and triggers no longer count.
 */
#include "play/Movement2.h"

#include "platform/core/Strings.h"
#include "play/BallLouncher.h"
#include "play/BallSkins.h"
#include "play/levelProgressManager.h"
#include "play/obstacles/TereportObstacle.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

// In one frame
constexpr float barrierStep = 0.1f;
// Starting from alpha 0, a wall needs about twenty calls of fadeInProtectorWalls to become opaque.
constexpr float protectorFadeStep = 0.05f;

constexpr Vec3 openBarrierScale{0, 0, 1};
constexpr Vec3 openBarrierShift{1, 0, 0};

template <class T>
bool holds(const Refs<T>& list, Ref<T> entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

/// Swinging balls and levers give way, and so take some of the ball's speed.
bool givesWay(const Collider& collider) {
    return collider.objectName() == "SpiderColider" || contains(collider.objectName(), "leverageReal");
}

void letBallThrough(const Refs<Object>& walls) {
    forEachExisting(walls, [](Object& wall) { wall.get<Collider>()->setTrigger(true); });
}

/// Shortens the barrier by `step` of its length, from one end.
void shrink(Object& barrier, float step) {
    // Scale and position change by the same amount, so a call with -step undoes a call with step;
    // the closing animation relies on this.
    barrier.setLocalScale(Vec2(barrier.localScale()) - Vec2(step, 0));
    barrier.setLocalPosition(Vec2(barrier.localPosition()) + Vec2(step, 0));
}

} // namespace

void Movement2::onContactBegin(Ref<Collider> other) {
    if (givesWay(*other)) LauncherScript->ballCollision = true;
    PerformCollision(other);
}

void Movement2::PerformCollision(Ref<Collider> other) {
    // Has to run before the skins are told, because it moves the last velocity seen into
    // previousVelocity. The skins hear of ignored contacts too.
    trackVelocity();
    tellBallSkins(&skin::OnBallCollision, previousVelocity);
    if (ignores(other)) return;

    const Ref<Object> touched = other->object();
    // Ends here without a sound or a counted bounce.
    if (touched == RedWall || touched->tag == "laser") return PrepareRestart();

    // Has to be set before countBounce: if this very bounce is the last one required, OpenTheWall
    // reads the flag and leaves the protector walls solid.
    if (holds(proctectorWalls, touched)) proctectorWallsTouched = true;
    LauncherScript->forgetStartWalls();
    ++levelProgressManager::Instance->totalBounces;
    // Neutral objects add to totalBounces but bring the exit no closer.
    if (touched->tag != "Neutral") countBounce();
    if (teleport && teleport->teleported) teleport = nullptr;
    SoundMaker::instance->playHitSound();
    showCounter();
    // Needs at least one entry in positions. The points gathered here become the path of the hint
    // code.
    collisionPoints.push_back(positions.back());
    releaseMirror();
}

void Movement2::trackVelocity() {
    constexpr float sameVelocity = 1e-5f;
    if (glm::distance(Ball->velocity(), currentVelocity) < sameVelocity) return;
    previousVelocity = std::exchange(currentVelocity, Ball->velocity());
}

bool Movement2::ignores(Ref<Collider> other) const {
    const bool attemptIsOver = ballFixedPoint || IsOut;
    return attemptIsOver || other == LauncherScript->collWall || holds(LauncherScript->wallsStartCollisions, other);
}

void Movement2::countBounce() {
    // With RequestedBounces at 3, the third bounce raises the count to 3 and opens the wall, and
    // the fourth finds it already at 3 and restarts.
    if (BounceCount >= RequestedBounces) return PrepareRestart();
    if (++BounceCount == RequestedBounces) OpenTheWall();
}

void Movement2::addBounce() {
    // Tested before the count drops: at 3 of 3 the wall closes and the count becomes 2, so one
    // more bounce opens it again.
    if (BounceCount == RequestedBounces) CloseTheWall();
    --BounceCount;
    showCounter();
}

void Movement2::onTriggerBegin(Ref<Collider> other) {
    const bool isExit = other->objectName() == "GreenWall" && other->isTrigger();
    if (!isExit || ballFixedPoint || IsOut || BounceCount != RequestedBounces) return;

    // The exit point must be added before generateHintCode, which reads collisionPoints, or the
    // path would lack its last leg.
    collisionPoints.push_back(ballPosition());
    generateHintCode();
    IsOut = true;
    keepSolve();
    finishRaceIfOver();
}

void Movement2::OpenTheWall() {
    if (!proctectorWallsTouched) letBallThrough(proctectorWalls);
    // The collider goes at once, so the ball can pass while the laser is still shrinking.
    RedWall->get<BoxCollider>()->setEnabled(false);
    SoundMaker::instance->playDoorOpen();
    ReadyOpen = true;
    ReadyClose = false;
}

void Movement2::CloseTheWall() {
    resetProtectorWalls();
    RedWall->setLocalScale(Vec2(RedWall->localScale().x, StartLaserScale.y));
    RedWall->get<BoxCollider>()->setEnabled(true);
    SoundMaker::instance->playDoorOpen();
    ReadyOpen = false;
    ReadyClose = true;
}

void Movement2::resetBarrier() {
    resetProtectorWalls();
    RedWall->get<BoxCollider>()->setEnabled(true);
    Laser->setLocalPosition(StartLaserPoition);
    Laser->setLocalScale(StartLaserScale);
    ReadyOpen = ReadyClose = false;
}

void Movement2::openBarrierAtOnce() {
    // Also the last step of the opening animation, which ends here once the scale drops below 0.
    if (!proctectorWallsTouched) letBallThrough(proctectorWalls);
    Laser->setLocalScale(openBarrierScale);
    Laser->setLocalPosition(StartLaserPoition + openBarrierShift);
    ReadyOpen = false;
}

void Movement2::animateBarrier() {
    if (ReadyOpen) {
        shrink(*Laser, barrierStep);
        if (Laser->localScale().x < 0) openBarrierAtOnce();
    } else if (ReadyClose) {
        shrink(*Laser, -barrierStep);
        // The scale has to pass 1 before the exact start values are put back, so rounding errors
        // of the single steps do not remain.
        if (Laser->localScale().x <= 1) return;
        Laser->setLocalScale(StartLaserScale);
        Laser->setLocalPosition(StartLaserPoition);
        ReadyClose = false;
    }
}

void Movement2::resetProtectorWalls() {
    forEachExisting(proctectorWalls, [](Object& wall) {
        wall.get<Collider>()->setTrigger(false);
        wall.get<Sprite>()->color = transparent;
    });
    // Cleared together with the triggers, so the next opening lets the ball through again unless a
    // protector wall is hit first.
    proctectorWallsTouched = false;
}

void Movement2::fadeInProtectorWalls() {
    forEachExisting(proctectorWalls, [](Object& wall) {
        Color& color = wall.get<Sprite>()->color;
        color = untinted.withAlpha(std::min(color.a + protectorFadeStep, 1.0f));
    });
}

} // namespace pinvale
