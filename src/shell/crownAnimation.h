#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A crown that floats up and down, and now and then mocks the player.
class crownAnimation : public Component {
public:
    Ref<Animator> crownAnimator; ///< Has "crownIdle", and "crownMocking", which ends by calling playIdleState.
    float mockingTime = 4;       ///< Seconds of idling.
    bool isFloating = true;
    float floatingHalfPeriod = 1.2f;
    float maxDistance = 8;

    void playIdleState();

    void onEnable() override { timer_ = mockingTime; }
    void onStart() override;
    void onFrame() override;

private:
    void drift();

    float timer_ = 0;
    float currentTime_ = 0;
    Vec3 startPos_{0};
    Vec3 goalPos_{0};
};

} // namespace pinvale
