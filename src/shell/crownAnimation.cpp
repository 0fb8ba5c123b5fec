/*
 * Moves the crown between two heights and alternates its idle and mocking animations through a
 * timer.
 */
#include "shell/crownAnimation.h"

#include "shell/Countdown.h"

namespace pinvale {

void crownAnimation::onStart() {
    startPos = object()->localPosition();
    goalPos = startPos + Vec3(0, maxDistance, 0);
}

void crownAnimation::onFrame() {
    if (isFloating) drift();
    if (countDown(timer)) crownAnimator->play("crownMocking");
}

void crownAnimation::drift() {
    currentTime += frameSeconds;
    if (currentTime >= floatingHalfPeriod) {
        // The ends trade places and the excess time carries over: 1.21 seconds becomes 0.01 into
        // the way back, so the motion does not jump.
        std::swap(startPos, goalPos);
        currentTime -= floatingHalfPeriod;
    }
    object()->setLocalPosition(blend(startPos, goalPos, currentTime / floatingHalfPeriod));
}

void crownAnimation::playIdleState() {
    crownAnimator->play("crownIdle");
    timer = mockingTime;
}

} // namespace pinvale
