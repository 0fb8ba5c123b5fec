#pragma once

#include "platform/core/Current.h"
#include "platform/ui/Control.h"
#include "platform/ui/HitMap.h"

namespace pinvale {

/// Hands the pointer and the keys to the controls. What draws on top is hit first; what is clipped away, scaled to
/// nothing or faded out by a Group is not hit at all.
class UiSystem : public Current<UiSystem> {
public:
    /// A press turns into a drag once it has moved this many logical pixels.
    static constexpr float dragThreshold = 10;

    struct Reachable {
        Ref<Control> control;
        std::string name; ///< Of its object.
        std::string label;
        Vec2 position; ///< Where a press lands on it, in logical pixels from the bottom left.
    };

    /// For the engine: once a frame, after Input::beginFrame, also while game time stands still.
    void update();

    /// Whether the pointer was over a control or a blocking image when this frame began.
    bool isPointerOverUi() const { return pointerOverUi_; }
    /// The control last pressed or given the focus; empty after a press anywhere else.
    Ref<Control> focusedControl() const { return focused_; }
    void setFocus(Ref<Control> control);

    Ref<Control> hoveredControl() const { return hovered_; }
    Ref<Control> pressedControl() const { return pressed_; }

    /// The controls that a player could press right now, from back to front.
    std::vector<Reachable> reachableControls() const;
    /// The texts that a player could read right now, in the world too, from back to front. A text is unreadable
    /// under an opaque blocking image, but not under a dialog's dimmed backdrop.
    std::vector<std::string> readableTexts() const;

private:
    void press(Ref<Control> target, Vec2 position);
    void continuePress(const Pointer& pointer);
    void release(Ref<Control> target);
    void turnWheel(Ref<Control> target, float notches);

    Ref<Control> hovered_;
    Ref<Control> pressed_;
    Ref<Control> dragged_;
    Ref<Control> focused_;
    HitMap hitMap_;
    Drag drag_;
    Vec2 lastPosition_{-1};
    bool pointerOverUi_ = false;
};

inline UiSystem& uiSystem() {
    return UiSystem::current();
}

} // namespace pinvale
