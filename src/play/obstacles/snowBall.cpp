/*
 * Takes an extra ball from press through pull and release to its second hit. `Reset` arms it. A
 * press records the rest place and sets `WaitingToRelease`, without which drag and release do
 * nothing, so `startPosition` has a place to read.
 */
#include "play/obstacles/snowBall.h"

#include "play/Movement2.h"
#include "play/Registry.h"
#include "play/Sling.h"
#include "shell/GameModeChanger.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

// In the ball's own units
constexpr float grabRadius = 3;
constexpr float solidRadius = 1;

constexpr float longestPull = 0.8f;
// Half sizes about the world's origin: x stays within -1.7 and 1.7, however the ball is pulled.
constexpr Vec2 pullBox{1.7f, 3.7f};
constexpr float maxSpeed = 13;
constexpr float fallingGravity = 3;

} // namespace

void snowBall::Reset() {
    setActive(true);
    StartLouncher();
    goToRestPlace();
    object()->setLocalAngle(restAngle_);
    collider().radius = grabRadius;
    setAllActive(Balls, false);
}

void snowBall::goToRestPlace() {
    // Empty until the first press; until then the ball is left where it lies.
    if (restPlace_) object()->setLocalPosition(*restPlace_);
}

void snowBall::onEnable() {
    enrol(Movement2::instance->snowballs, this);
}

void snowBall::onFrame() {
    keepInCheck(maxSpeed);
    if (stopIfDisturbed()) goToRestPlace();
}

void snowBall::onPointerDown() {
    if (!WaitingToMove || !GameModeChanger::instance->allPanelsDisabled()) return;
    restPlace_ = object()->localPosition();
    WaitingToMove = false;
    WaitingToRelease = true;
    SoundMaker::instance->playBallSelect();
}

void snowBall::onPointerDrag() {
    if (!WaitingToRelease) return;
    const Vec2 start = startPosition();
    const Vec2 pulled = start + softPull(pointer().worldPosition() - start, longestPull);
    object()->setPosition(glm::clamp(pulled, -pullBox, pullBox));
    placeAimingDots(Balls, start, object()->position());
    setAllActive(Balls, true);
}

void snowBall::onPointerUp() {
    if (!WaitingToRelease) return;
    setAllActive(Balls, false);
    // The wide radius is for the finger; in flight the ball must collide at its smaller size.
    collider().radius = solidRadius;
    // Thrown against the pull: drawn from (0, 0) to (0, -0.5), it leaves along (0, 0.5).
    launch(startPosition() - Vec2(object()->position()), 1);
}

void snowBall::onContactBegin(Ref<Collider> /*other*/) {
    // The gravity scale tells the hits apart: 0 before the first, 3 after it.
    if (body().settings().gravityScale == 0) {
        body().setGravityScale(fallingGravity);
    } else {
        setActive(false);
    }
}

} // namespace pinvale
