#include "shell/crownAnimation.h"

#include "shell/Countdown.h"

namespace pinvale {

void crownAnimation::onStart() {
    startPos_ = object()->localPosition();
    goalPos_ = startPos_ + Vec3(0, maxDistance, 0);
}

void crownAnimation::onFrame() {
    if (isFloating) drift();
    if (countDown(timer_)) crownAnimator->play("crownMocking");
}

void crownAnimation::drift() {
    currentTime_ += frameSeconds;
    if (currentTime_ >= floatingHalfPeriod) {
        std::swap(startPos_, goalPos_);
        currentTime_ -= floatingHalfPeriod;
    }
    object()->setLocalPosition(blend(startPos_, goalPos_, currentTime_ / floatingHalfPeriod));
}

void crownAnimation::playIdleState() {
    crownAnimator->play("crownIdle");
    timer_ = mockingTime;
}

} // namespace pinvale
