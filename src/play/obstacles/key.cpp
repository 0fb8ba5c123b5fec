/*
 * Takes a key at a ball's touch and draws its laser back frame by frame. `setTaken` switches both
 * ways, for the pick-up and for `ResetObject`; `ReadyOpen` keeps `onFrame` at work until the laser
 * has shrunk away.
 */
#include "play/obstacles/key.h"

#include "play/BallLouncher.h"
#include "play/obstacles/FadingWall.h"
#include "play/obstacles/Touchers.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

bool picksUpKeys(const Collider& collider) {
    // The checker lets a ball that waits on a stop spot take a key that comes by.
    if (collider.objectName() == "CollisionChecker") return !Movement2::instance->LauncherScript->WaitingToRelease;
    return isPlayerBall(collider) || isReactableExtraBall(collider);
}

} // namespace

void key::ResetObject() {
    if (!laser) return;
    setTaken(false);
    laser->setLocalScale(Vec3(1));
    laser->setLocalPosition(Vec3(0));
}

void key::onStart() {
    if (laser) get<Sprite>()->color = laser->get<Sprite>()->color;
}

void key::OnPickUp(const Collider& collider) {
    if (!laser || !picksUpKeys(collider)) return;
    setTaken(true);
    SoundMaker::instance->playDoorOpen();
}

// The laser's collider goes off at once, while its picture is still shrinking. The key's own goes
// off too, so that it is not taken twice.
void key::setTaken(bool taken) {
    ReadyOpen = taken;
    laser->get<BoxCollider>()->setEnabled(!taken);
    get<Sprite>()->setEnabled(!taken);
    get<Collider>()->setEnabled(!taken);
    setDestroyedInPlay(*this, taken);
}

void key::onFrame() {
    constexpr Vec2 step{0.1f, 0};
    if (!ReadyOpen || !laser) return;
    laser->setLocalScale(Vec2(laser->localScale()) - step);
    laser->setLocalPosition(Vec2(laser->localPosition()) + step);
    // From scale 1, at 0.1 a frame, this takes about ten frames. The shifted position stays until
    // `ResetObject`.
    if (laser->localScale().x >= 0) return;
    laser->setLocalScale(Vec2(0));
    ReadyOpen = false;
}

} // namespace pinvale
