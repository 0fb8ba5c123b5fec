/*
 * Counts an interval down frame by frame, then swaps the drawable's colour and starts again.
 */
#include "shell/ColorChanger.h"

#include "shell/Countdown.h"

namespace pinvale {

void ColorChanger::onFrame() {
    if (secondsLeft_ > 0) {
        countDown(secondsLeft_);
        return;
    }
    secondsLeft_ = TimeInterval;
    Color& color = get<Drawable>()->color;
    // A colour that is neither of the two becomes Color1.
    color = color == Color1 ? Color2 : Color1;
}

} // namespace pinvale
