/*
 * Swaps the two texts' highlight whenever the timer runs out; show sets the colours and restarts
 * the timer.
 */
#include "play/multiplyPanel.h"

#include "shell/Countdown.h"

namespace pinvale {

void multiplyPanel::onFrame() {
    if (countDown(timer_)) show(!direction_);
}

void multiplyPanel::show(bool winning) {
    direction_ = winning;
    timer_ = timeInterval;
    multiplyText->color = winning ? greenColor : whiteColor;
    loseText->color = winning ? whiteColor : redColor;
}

} // namespace pinvale
