/*
 * Steps an image through its pictures by a timer and can turn its object; both pause while the
 * image does not count as visible.
 */
#include "shell/UIAnimation.h"

#include "shell/Countdown.h"

namespace pinvale {

void UIAnimation::onEnable() {
    if (playOnEnable) StartAnimation();
}

void UIAnimation::onStart() {
    if (playOnStart) StartAnimation();
}

void UIAnimation::StartAnimation() {
    frame_ = 0;
    timer_ = frameTime;
    ResetAnimation();
}

void UIAnimation::ResetAnimation() {
    if (image && !sprites.empty()) image->picture = sprites.front();
}

bool UIAnimation::IsVisible() const {
    // Visibility is judged by height alone: y must be above 0.
    return image && image->object()->position().y > 0;
}

void UIAnimation::onFrame() {
    if (!IsVisible()) return;
    if (!sprites.empty() && countDown(timer_)) advance();
    if (rotate) object()->setLocalAngles(object()->localAngles() + rotationSpeed);
}

void UIAnimation::advance() {
    // Without loop the last picture stays. With 3 pictures and frame_ at 2, 2 + 1 >= 3 returns
    // here, while a loop goes on to (2 + 1) % 3 = 0.
    if (!loop && frame_ + 1 >= sprites.size()) return;
    timer_ = frameTime;
    frame_ = (frame_ + 1) % sprites.size();
    image->picture = sprites[frame_];
}

} // namespace pinvale
