#pragma once

#include "play/obstacles/FadingWall.h"
#include "play/obstacles/Registered.h"

namespace pinvale {

/// A wall that fades away once a ball has bounced off it.
class DisappearingObstacle : public Registered<DisappearingObstacle, &Movement2::disappearingObstacles, FadingWall> {
public:
    DisappearingObstacle() { fade = {.faintAlpha = 0, .alphaReduce = 0.1f}; }

    void ResetObject();

    void onContactEnd(Ref<Collider> other) override;
};

} // namespace pinvale
