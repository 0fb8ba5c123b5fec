#pragma once

#include "play/obstacles/Registered.h"

namespace pinvale {

/// A wall that spins by itself.
class RotatingObstacle : public Registered<RotatingObstacle, &Movement2::rotatingObstacles> {
public:
    float RotatingSpeed = 0; ///< Degrees in a `tuningTick`.
    bool rotation = true;

    void ResetTransform();

    void onWake() override { StartRotation = object()->localAngle(); }
    void onEnable() override;
    void onFrame() override;

private:
    float StartRotation = 0;
};

} // namespace pinvale
