#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The 3-2-1-Go before a speedrun. Its clip calls enableMovement, then startFadeOut.
class GoAnimation : public Component {
public:
    Refs<Drawable> spriteRenderers;
    Ref<Animator> animator;
    float fadeOutSpeed = 0.05f; ///< Alpha in one frame.
    bool end = false;           ///< The countdown is over and play may begin.
    float currentA = 0;         ///< Alpha while fading out; 0 otherwise.

    void startAnimation();
    void enableMovement() { end = true; }
    void startFadeOut() { currentA = 1; }
    void disableAnimator() { animator->setEnabled(false); }

    void onFrame() override;

private:
    void setAlpha(float alpha);
};

} // namespace pinvale
