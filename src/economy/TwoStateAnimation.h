#pragma once

#include "platform/Platform.h"

namespace pinvale {

class skin;

/// A flipbook that loops one state, plays a transition, loops another state, plays the transition backwards, and
/// begins again.
class TwoStateAnimation : public Component {
public:
    // Seconds for each picture; one without a time takes `frameTime`.
    std::vector<Picture> sprites1, transitionSprites, sprites2;
    std::vector<float> frameTimes1, frameTimesTransition, frameTimes2;
    float frameTime = 0.1f; ///< Also that of the very first picture.
    int itrCount1 = 1;      ///< Loops of each state.
    int itrCount2 = 1;

    Ref<Sprite> spriteRenderer; ///< A UI image will do.
    bool onlyIfVisible = false; ///< A UI image stands still while it is below the screen.
    Vec3 rotationSpeed{0};      ///< Degrees a frame.
    bool playOnStart = true;
    bool playOnEnable = false;
    Ref<class skin> skin; ///< When set, releasing the ball ends the second state.

    void StartAnimation();
    /// In the second state, heads back to the first at once.
    void playTransition();

    void onEnable() override;
    void onStart() override;
    void onFrame() override;

private:
    enum State { First, Transition, Second };

    const std::vector<Picture>& sprites() const;
    float timeOf(int index) const;
    void advance();
    void showFrame();

    int state_ = First;
    int dir = 1; ///< +1 towards the second state.
    int frame = 0;
    int stateItrCounter = 0;
    float frameTimer = 0;
};

} // namespace pinvale
