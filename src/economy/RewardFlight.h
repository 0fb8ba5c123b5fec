#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Takes its object across a screen canvas to a target in two thirds of a second: sagging, spinning ever faster, and
/// shrinking to the size of what it lands on. It then destroys it.
class RewardFlight : public Component {
public:
    Ref<Object> endTarget; ///< Set it before the first frame.

    void onStart() override;
    void onFrame() override;

protected:
    /// `sagPerFrame` is in world units at the camera's usual size.
    explicit RewardFlight(float sagPerFrame) : sagPerFrame_(sagPerFrame) {}

    virtual float landingScale() const = 0;
    virtual void arrive() = 0;

private:
    float sagPerFrame_;
    float timer = 1; ///< The share of the flight that is left.
    Vec2 startPosition{0};
    float startScale = 1;
    float endScale = 1;
    float yDrag = -0.3f;
    float rotationSpeed = 0; ///< Degrees a frame, about y.
};

/// A coin on its way to a counter.
class coin : public RewardFlight {
public:
    static constexpr float landedScale = 0.47f;

    coin() : RewardFlight(0.07f) {}

    Action endAction;

private:
    float landingScale() const override { return landedScale; }
    void arrive() override;
};

/// A star on its way to the XP bar.
class Star : public RewardFlight {
public:
    Star() : RewardFlight(0.06f) {}

private:
    float landingScale() const override { return endTarget->worldScale().x; }
    void arrive() override;
};

} // namespace pinvale
