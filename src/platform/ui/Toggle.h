#pragma once

#include "platform/ui/Button.h"

namespace pinvale {

/// A button that flips between on and off, and shows which with a sliding knob.
class Toggle : public Button {
public:
    using Button::Button;

    Event<bool> onChange; ///< Before `onClick`.

    Ref<Image> track;
    Ref<Object> knob; ///< A child of the track.
    Color offColor;
    Color onColor;

    bool isOn() const { return on_; }
    /// Sends `onChange` if the state changes.
    void setOn(bool on);
    void setOnSilently(bool on) { on_ = on; }

    void onEnable() override { shown_ = on_; }

protected:
    void arrange() override;
    void handleClick() override;

private:
    bool on_ = false;
    float shown_ = 0; ///< The knob's way from off to on.
};

} // namespace pinvale
