#pragma once

#include "play/obstacles/Registered.h"

namespace pinvale {

/// A spot that catches the ball, to be thrown again from there. Its parent is the placed object.
class ballStop : public Registered<ballStop, &Movement2::ballStops> {
public:
    float tolerance = 0.5f; ///< How far the ball can be pulled from it.
    Picture normalSpotSprite;
    Picture webSprite; ///< Shown with the spider skin.

    void ResetObject();

    void onEnable() override;
    void onTriggerStay(Ref<Collider> other) override;

private:
    void catchBall();
    void startPathOfParent(Ref<Collider> ball) const;
    void dress();
    void resetColor();
};

} // namespace pinvale
