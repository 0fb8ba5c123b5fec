#pragma once

#include "play/obstacles/FadingWall.h"
#include "play/obstacles/Registered.h"

namespace pinvale {

/// One half of a pair of walls of which only one is solid at a time. A hit hands that part to the other.
class switchingObject : public Registered<switchingObject, &Movement2::switchingObstacles, FadingWall> {
public:
    Ref<switchingObject> otherObj; ///< Set by the builder. Without it the wall never switches.
    bool activeAtStart = false;

    void ResetObject();

    void onEnable() override;
    void onFrame() override;
    void onContactBegin(Ref<Collider> other) override;
    void onContactStay(Ref<Collider> other) override;

private:
    void handOver();

    float soundCooldown = 0;
};

} // namespace pinvale
