#pragma once

#include "play/obstacles/Registered.h"
#include "play/obstacles/Standstill.h"

namespace pinvale {

/// The plank of a lever, which turns under a hit but never travels. The builder gives its body a mass and a damping.
class leverageWall : public Registered<leverageWall, &Movement2::leverageWalls> {
public:
    void Reset();

    void onWake() override;
    void onEnable() override;
    void onFrame() override;

private:
    Vec2 startPosition{0}; ///< Both are local, so they hold while the level slides or a group carries the lever.
    float startAngle = 0;
    HeldMotion heldMotion_;
};

} // namespace pinvale
