#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A flame that dies down at a bounce and flares up again, through a flipbook that stands in for the idle flame.
class fireBall : public Component {
public:
    Ref<Animator> animator;       ///< Of the idle flame, on the object of its sprite.
    Ref<Sprite> spriteRenderer;   ///< Of the flipbook, on an object of its own that starts hidden.
    std::vector<Picture> sprites; ///< From the smallest flame to the full one.
    int frameTime = 1;            ///< Physics steps for each picture.

    void OnCollision();

    void onWake() override;
    void onStep() override;

private:
    void showFlipbook(bool shown);

    int currFrame = 0;
    int dir = 1;
    int timer = 0;
};

} // namespace pinvale
