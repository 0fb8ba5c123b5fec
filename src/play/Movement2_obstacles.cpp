/*
 * Puts the obstacles of a level back to their starting state, stops the moving walls, and decides
 * whether a press grabs a hanging ball. Objects that currently act on the ball, such as the
 * teleport, the stop spot and the mirror, are held in single members, which a reset clears besides
 * resetting the lists. The lists are walked with forEachExisting or narrowed with existing.
 */
#include "play/Movement2.h"

#include "play/Registry.h"
#include "play/obstacles/AppearingObstacle.h"
#include "play/obstacles/DisappearingObstacle.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/MovingObstacle.h"
#include "play/obstacles/RotatingObstacle.h"
#include "play/obstacles/TereportObstacle.h"
#include "play/obstacles/actionButton.h"
#include "play/obstacles/ballStop.h"
#include "play/obstacles/gravityButton.h"
#include "play/obstacles/key.h"
#include "play/obstacles/leverageWall.h"
#include "play/obstacles/movementBehaviour.h"
#include "play/obstacles/reflectingObstacle.h"
#include "play/obstacles/snowBall.h"
#include "play/obstacles/spiderLauncher.h"
#include "play/obstacles/switchingObject.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {
namespace {

// Takes lists of different obstacle types and resets them from left to right; each type needs a
// ResetObject that can be called without arguments.
template <class... Obstacle>
void resetObjects(const Refs<Obstacle>&... lists) {
    (forEachExisting(lists, [](Obstacle& obstacle) { obstacle.ResetObject(); }), ...);
}

/// A hanging ball is easy to grab while small, and grabbed by its own outline once it is larger than that.
float grabRadius(const spiderLauncher& ball) {
    constexpr float smallestRadius = 0.5f;
    constexpr float scaleAtThatRadius = 2.7f;
    // The size is read from two levels above the ball, so both ancestors must exist.
    const float scale = ball.object()->parent()->parent()->localScale().x;
    // Both branches give 0.5 at scale 2.7, so the radius does not jump there; at scale 5.4 it is
    // 1.0.
    return scale > scaleAtThatRadius ? scale * smallestRadius / scaleAtThatRadius : smallestRadius;
}

} // namespace

void Movement2::ResetAllObstacles() {
    teleport = nullptr;
    forEachExisting(movingObstacles, [](MovingObstacle& wall) {
        wall.ResetTransform();
        // Switched on again here because stopMovingWalls clears it, and resetting the transform
        // alone is not relied on to restart the wall. The same goes for rotation below.
        wall.movement = true;
    });
    forEachExisting(rotatingObstacles, [](RotatingObstacle& wall) {
        wall.ResetTransform();
        wall.rotation = true;
    });
    resetObjects(disappearingObstacles, appearingObstacles, tereportObstacles, switchingObstacles, ballStops);
    releaseStopSpot();
    resetObjects(reflectingObstacles, keys);
    releaseMirror();
    forEachExisting(hangingBalls, [](auto& ball) { ball.restartSpider(false); });
    forEachExisting(snowballs, [](snowBall& ball) { ball.Reset(); });
    forEachExisting(leverageWalls, [](leverageWall& lever) { lever.Reset(); });
    forEachExisting(movementBehaviours, [](movementBehaviour& path) { path.Reset(); });
    forEachExisting(movementBehavioursV2, [](MovementBehaviourV2& path) { path.Reset(true, true, false); });
    if (gravityButton) gravityButton->ResetObject();
    resetObjects(actionButtons);
    spiderLauncher = nullptr;
}

void Movement2::stopMovingWalls() {
    forEachExisting(movingObstacles, [](MovingObstacle& wall) { wall.movement = false; });
    forEachExisting(rotatingObstacles, [](RotatingObstacle& wall) { wall.rotation = false; });
}

void Movement2::releaseStopSpot() {
    // The member is emptied as the spot is taken out, so a second call does nothing.
    if (const auto spot = std::exchange(ballStop, nullptr)) {
        spot->setActive(true);
        spot->ResetObject();
    }
}

void Movement2::releaseMirror() {
    // Also runs on each contact that PerformCollision does not ignore or answer with a restart, so
    // a mirror's collider stays off no longer than until the next such bounce.
    if (const auto mirror = std::exchange(reflectingObstacle, nullptr)) mirror->get<BoxCollider>()->setEnabled(true);
}

bool Movement2::checkForSwingingBalls() {
    const auto balls = existing(hangingBalls);
    // The empty check also protects the call to front() below.
    if (balls.empty() || SwipePageCollections::Instance->OnLockedLevel()) return false;

    const Vec2 press = pointer().worldPosition();
    const auto distanceTo = [press](const auto& ball) {
        return glm::distance(press, Vec2(ball->object()->position()));
    };
    auto nearest = balls.front();
    for (const auto& ball : balls) {
        if (!ball->noString && distanceTo(ball) < distanceTo(nearest)) nearest = ball;
    }
    // The press must lie within the grab radius and be closer to the hanging ball than to this
    // object. With a radius of 0.5, a ball 0.4 away is refused if this object is 0.3 away; a tie
    // is refused too.
    if (distanceTo(nearest) >= std::min(grabRadius(*nearest), distanceTo(this))) return false;

    // Down gets the raw pointer position, not the world position used for the distances.
    nearest->Down(pointer().position);
    return true;
}

} // namespace pinvale
