/*
 * Pins the plank to its starting place while leaving its angle to the physics.
 */
#include "play/obstacles/leverageWall.h"

namespace pinvale {

void leverageWall::Reset() {
    object()->setLocalPosition(startPosition);
    object()->setLocalAngle(startAngle);
    bringToRest(*get<Body>());
    heldMotion_.forget();
}

void leverageWall::onWake() {
    startPosition = object()->localPosition();
    startAngle = object()->localAngle();
}

void leverageWall::onEnable() {
    Registered::onEnable();
    get<Collider>()->setIgnoring(Movement2::instance->BallLouncher->get<Collider>(), true);
}

void leverageWall::onFrame() {
    Body& body = *get<Body>();
    // Must come before the velocity is cleared, so that `heldMotion_` gets the body as the physics
    // left it.
    heldMotion_.update(body);
    body.setVelocity(Vec2(0));
    object()->setLocalPosition(startPosition);
}

} // namespace pinvale
