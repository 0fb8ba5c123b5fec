#pragma once

#include "platform/Platform.h"

namespace pinvale {

class skin;

/// Reveals the ball skin that a prize wheel has given, and offers to wear it.
class MisteryBallAnimation : public Component {
public:
    static constexpr float revealSeconds = 3.2f;

    Ref<Object> misteryPanel;
    Ref<Object> animationObject;
    Ref<Animator> animator;
    Ref<Object> ballTransform; ///< The skin is shown in it, at half its size.
    Ref<Object> miniPanel;     ///< The texts and buttons, shown once the reveal is over.
    Ref<Text> nameText;
    Ref<Object> worthLine; ///< Hidden for a skin that has no price.
    Ref<Text> worthText;
    Ref<Button> equipButton;
    Ref<Button> closeButton;

    /// Not `fromStartPanel` is from a finished collection, whose bonus is paid on closing.
    void StartAnimation(Ref<skin> prize, bool fromStartPanel);
    void DeactivateObject();
    /// For the cue at the end of the reveal's clip.
    void StopAnimation() { animator->setEnabled(false); }

    void onStart() override;
    void onFrame() override;

private:
    void showIcon();
    void showScreenBehind(bool shown);
    void equip();

    Ref<skin> prize_;
    Ref<Object> skinIcon;
    Ref<Animator> skinAnimator;
    bool fromStartPanel_ = false;
    float failAnimTimer = 0;
    float endTimer = 0;
};

} // namespace pinvale
