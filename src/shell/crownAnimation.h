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
    float timer = 0;       ///< Seconds until the crown mocks.
    float currentTime = 0; ///< Seconds into this half period.
    Vec3 startPos{0};      ///< Where this half period began, and where it ends.
    Vec3 goalPos{0};

    void playIdleState();

    void onEnable() override { timer = mockingTime; }
    void onStart() override;
    void onFrame() override;

private:
    void drift();
};

} // namespace pinvale
