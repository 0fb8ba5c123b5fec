/*
 * Shows a toast at full alpha, waits for startTimer to run out, then lowers both alphas frame by
 * frame to 0.
 */
#include "shell/PopUp.h"

#include "shell/Countdown.h"

namespace pinvale {

void PopUp::show() {
    image->setAlpha(1);
    text->setAlpha(1);
    timer_ = startTimer;
}

void PopUp::onFrame() {
    if (timer_ > 0) {
        countDown(timer_);
        return;
    }
    for (Color* color : {&image->color, &text->color}) color->a = std::max(color->a - fadeOutSpeed, 0.0f);
}

} // namespace pinvale
