/*
 * Keeps an on/off state and lets a knob catch up with it. `setOn` changes `on_` at once, while
 * `arrange` moves `shown_` towards it a step at a time and takes the colour and the knob's place
 * from that.
 */
#include "platform/ui/Toggle.h"

namespace pinvale {
namespace {

constexpr float knobSpeed = 0.15f; // Of its way, in a frame.

} // namespace

void Toggle::setOn(bool on) {
    if (std::exchange(on_, on) != on) onChange.emit(on);
}

void Toggle::handleClick() {
    setOn(!on_);
    Button::handleClick();
}

void Toggle::arrange() {
    Button::arrange();
    shown_ = moveTowards(shown_, on_ ? 1.0f : 0.0f, knobSpeed);
    if (!track) return;
    track->color = blend(offColor, onColor, shown_);
    // The knob's centre stays half a track height from either end: on a 60 by 30 track it runs
    // from -15 to 15.
    const float travel = track->size.x - track->size.y;
    const Vec2 place(travel * (smoothStep(shown_) - 0.5f), 0);
    if (knob && Vec2(knob->localPosition()) != place) knob->setLocalPosition(place);
}

} // namespace pinvale
