#pragma once

#include "play/obstacles/FadingWall.h"
#include "play/obstacles/Registered.h"

namespace pinvale {

/// A wall that turns solid once a ball has passed through it.
class AppearingObstacle : public Registered<AppearingObstacle, &Movement2::appearingObstacles, FadingWall> {
public:
    static constexpr float faintAlpha = 0.25f;

    AppearingObstacle() { fade.faintAlpha = faintAlpha; }

    void ResetObject();

    void onTriggerEnd(Ref<Collider> other) override;
};

} // namespace pinvale
