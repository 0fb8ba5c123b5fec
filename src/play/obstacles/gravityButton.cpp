/*
 * Each press turns over the one gravity that the whole physics world shares, so the button must
 * undo its flip when it is reset or disabled.
 */
#include "play/obstacles/gravityButton.h"

#include "play/Movement2.h"

namespace pinvale {

void gravityButton::ResetObject() {
    setFlipped(false);
    showPressed(false);
}

void gravityButton::onEnable() {
    Movement2::instance->gravityButton = this;
    arrow->setAngle(0);
}

void gravityButton::onDisable() {
    // The next level of a sequence comes without a restart.
    if (isGravityFlipped) setFlipped(false);
    // Another button may have registered itself by now, and its entry must stay.
    if (Movement2::instance && Movement2::instance->gravityButton == this) Movement2::instance->gravityButton = nullptr;
}

void gravityButton::setFlipped(bool flipped) {
    isGravityFlipped = flipped;
    physics().gravity = flipped ? -Physics::defaultGravity : Physics::defaultGravity;
    arrow->setAngle(flipped ? 180 : 0);
}

} // namespace pinvale
