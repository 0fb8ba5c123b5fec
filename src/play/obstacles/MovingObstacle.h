#pragma once

#include "play/obstacles/Registered.h"

namespace pinvale {

/// A wall that slides to and fro by itself.
class MovingObstacle : public Registered<MovingObstacle, &Movement2::movingObstacles> {
public:
    Vec2 MovementSpeed{0}; ///< World units in a `tuningTick`.
    int axis = 0;          ///< The local coordinate that the bounds apply to: 0 is x and 1 is y.
    float leftBoundarie = 0;
    float RightBoundarie = 0;
    int direction = 1; ///< 1 goes along `MovementSpeed`, 0 against it.
    bool movement = true;

    void ResetTransform();

    void onWake() override;
    void onEnable() override;
    void onFrame() override;

private:
    Vec3 StartPosition{0};
    int StartDirection = 1;
};

} // namespace pinvale
