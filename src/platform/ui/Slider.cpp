/*
 * Turns a press or drag along a track into a number, and shows the number with the fill and the
 * knob. `slideTo` maps the pointer to a share of the knob's travel and passes the result to
 * `setValue`, so rounding and clamping happen in one place. The setters move nothing on screen;
 * `arrange` works that out from `value_`.
 */
#include "platform/ui/Slider.h"

namespace pinvale {
namespace {

constexpr float heldKnobScale = 1.15f;
constexpr float disabledAlpha = 0.4f;

} // namespace

void Slider::setValue(float value) {
    const float before = value_;
    setValueSilently(value);
    // Compares after rounding and clamping, so dragging within one whole number sends no
    // `onChange`.
    if (value_ != before) onChange.emit(value_);
}

void Slider::setValueSilently(float value) {
    // Rounds before it clamps, so the limits win: with whole numbers from 0 to 2.5, 2.6 rounds to
    // 3 and ends as 2.5.
    value_ = std::isnan(value) ? minValue : clampTo(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

void Slider::handleDrag(const Drag& drag) {
    // A pointer held still goes on dragging each frame, and would send `onDrag` each time without
    // this check.
    if (drag.delta != Vec2(0)) slideTo(drag.position);
}

float Slider::travel() const {
    return size.x - (knob ? knob->size.x : 0);
}

void Slider::slideTo(Vec2 screenPosition) {
    const float share = fractionBetween(-travel() / 2, travel() / 2, toLocal(screenPosition).x);
    // The far end is given exactly, free of the rounding that blending could bring in.
    setValue(share == 1 ? maxValue : blend(minValue, maxValue, share));
    onDrag.emit();
}

void Slider::arrange() {
    const float knobX = travel() * (fractionBetween(minValue, maxValue, value_) - 0.5f);
    if (track) track->size.x = size.x;
    if (fill) {
        // The fill ends under the knob's centre. With a size of 200 and the knob in the middle it
        // is 100 wide and shifted by -50, which keeps its left edge on the track's.
        fill->size.x = size.x / 2 + knobX;
        fill->offset.x = (fill->size.x - size.x) / 2;
    }
    if (knob) {
        const bool held = interactable && (isPressed() || isHovered());
        knob->object()->setLocalPosition(Vec2(knobX, 0));
        knob->object()->setLocalScale(held ? heldKnobScale : 1);
    }
    if (const Ref<Group> fade = get<Group>()) fade->alpha = interactable ? 1 : disabledAlpha;
}

} // namespace pinvale
