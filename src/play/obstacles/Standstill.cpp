/*
 * Tells whether play is frozen or a miniature is out of view, and holds a body's motion back
 * during a freeze.
 */
#include "play/obstacles/Standstill.h"

#include "userlevels/swipePageLogic.h"

namespace pinvale {

bool isPlayFrozen() {
    return swipePageLogic::instance->freeze;
}

bool isOutOfView(Ref<Object> levelRoot) {
    constexpr float reach = 6;
    return levelRoot && std::abs(levelRoot->position().y) > reach;
}

void HeldMotion::update(Body& body) {
    // Acts only on a change. Storing again later in the same freeze would replace the saved motion
    // with the zeros from `bringToRest`.
    if (freeze == isPlayFrozen()) return;
    freeze = !freeze;
    if (freeze) {
        storedVelocity = body.velocity();
        storedAngularVelocity = body.angularVelocity();
        storedGravityScale = body.settings().gravityScale;
        bringToRest(body);
    } else {
        body.setVelocity(storedVelocity);
        body.setAngularVelocity(storedAngularVelocity);
        body.setGravityScale(storedGravityScale);
    }
}

void HeldMotion::forget() {
    *this = {};
}

void bringToRest(Body& body) {
    body.setVelocity(Vec2(0));
    body.setAngularVelocity(0);
    body.setGravityScale(0);
}

} // namespace pinvale
