/*
 * Passes solidity between two walls by swapping which collider is a trigger. A new touch needs a
 * settled wall, a lasting one a cooldown that has run out, and both lead to handOver.
 */
#include "play/obstacles/switchingObject.h"

#include "play/obstacles/Touchers.h"
#include "shell/Countdown.h"
#include "shell/SoundMaker.h"

namespace pinvale {

void switchingObject::ResetObject() {
    collider().setTrigger(!activeAtStart);
    settle();
}

void switchingObject::onEnable() {
    Registered::onEnable();
    ResetObject();
}

void switchingObject::onFrame() {
    FadingWall::onFrame();
    countDown(soundCooldown);
}

void switchingObject::onContactBegin(Ref<Collider> /*other*/) {
    if (otherObj && isSettled()) handOver();
}

void switchingObject::onContactStay(Ref<Collider> other) {
    if (!otherObj || soundCooldown > 0) return;
    handOver();
    if (isPlayerBall(*other)) Movement2::instance->PerformCollision(&collider());
}

void switchingObject::handOver() {
    constexpr float cooldown = 0.1f;
    otherObj->collider().setTrigger(false);
    collider().setTrigger(true);
    // Both walls get the cooldown: a ball already inside the partner would otherwise hand the part
    // straight back through onContactStay.
    soundCooldown = otherObj->soundCooldown = cooldown;
    SoundMaker::instance->playAppearing();
}

} // namespace pinvale
