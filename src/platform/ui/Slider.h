#pragma once

#include "platform/render/Image.h"
#include "platform/ui/Control.h"

namespace pinvale {

/// A number chosen along a horizontal track.
class Slider : public Control {
public:
    using Control::Control;

    Event<float> onChange; ///< The value changed, by the player or by `setValue`.
    Event<> onDrag;        ///< The player pressed or dragged it, whether or not the value changed. After `onChange`.

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    Ref<Image> track;
    Ref<Image> fill;
    Ref<Image> knob;

    float value() const { return value_; }
    /// Clamps to the range, and sends `onChange` if the value changes.
    void setValue(float value);
    void setValueSilently(float value);

protected:
    void arrange() override;
    void handlePress(Vec2 screenPosition) override { slideTo(screenPosition); }
    bool takesDrags() const override { return true; }
    void handleDrag(const Drag& drag) override;

private:
    float travel() const;
    void slideTo(Vec2 screenPosition);

    float value_ = 0;
};

} // namespace pinvale
