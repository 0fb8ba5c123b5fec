/*
 * Takes an extra ball from waiting to thrown through three flags, which StartLouncher and launch
 * set together. While it waits it is a trigger at rest.
 */
#include "play/obstacles/ExtraBall.h"

#include "play/Movement2.h"
#include "play/Sling.h"
#include "play/obstacles/Standstill.h"
#include "play/obstacles/reactableObject.h"

namespace pinvale {

void ExtraBall::StartLouncher() {
    WaitingToMove = true;
    WaitingToRelease = Released = false;
    get<reactableObject>()->set(false);
    collider().setTrigger(true);
    bringToRest(body());
}

void ExtraBall::launch(Vec2 pull, float weight) {
    // Time to leave whatever it was pulled onto.
    constexpr float reactionDelay = 0.06f;
    WaitingToMove = WaitingToRelease = false;
    Released = true;
    get<reactableObject>()->setAfter(reactionDelay);
    collider().setTrigger(false);
    collider().setEnabled(true);
    // The flags and collider are already switched, so the ball is solid when the force is added.
    body().addForce(slingForce(pull, Speed) * weight);
}

void ExtraBall::keepInCheck(float maxSpeed) {
    collider().setIgnoring(Movement2::instance->BallLouncher->get<Collider>(), true);
    const Vec2 velocity = body().velocity();
    // Keeps the direction: (6, 8) with a limit of 5 becomes (3, 4).
    if (glm::length(velocity) > maxSpeed) body().setVelocity(glm::normalize(velocity) * maxSpeed);
}

bool ExtraBall::stopIfDisturbed() {
    // True is returned only when a waiting ball had to be stopped.
    if (!WaitingToMove || body().velocity() == Vec2(0)) return false;
    body().setVelocity(Vec2(0));
    return true;
}

} // namespace pinvale
