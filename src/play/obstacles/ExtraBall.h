#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A ball of the level that the player can throw, and whose bounces do not count. Its object has the body, the circle
/// collider and a `reactableObject`.
class ExtraBall : public Component {
public:
    float Speed = 600; ///< Force for each unit pulled.

    bool WaitingToMove = false;
    bool WaitingToRelease = false;
    bool Released = false;

protected:
    Body& body() const { return *get<Body>(); }
    CircleCollider& collider() const { return *get<CircleCollider>(); }

    /// At rest, and ready to be pulled.
    void StartLouncher();
    /// Makes the ball solid and sends it along `pull`. `weight` multiplies the force.
    void launch(Vec2 pull, float weight);
    /// For every frame: keeps the ball off the player's launcher and below `maxSpeed`.
    void keepInCheck(float maxSpeed);
    /// Stops a waiting ball that something has set moving, and tells whether it had to.
    bool stopIfDisturbed();
};

} // namespace pinvale
