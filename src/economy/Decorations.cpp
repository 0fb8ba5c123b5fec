/*
 * Holds the per-frame behaviour of the decorations, each independent of the others and driven by
 * its own onFrame. Most keep a timer or a phase; some are started or paused from outside through a
 * public method. Speeds come in two kinds: those multiplied by frameSeconds are independent of the
 * frame rate, while the donut and the moon turn a fixed angle each frame.
 */
#include "economy/Decorations.h"

#include "economy/skin.h"
#include "platform/core/Dates.h"
#include "shell/Countdown.h"

namespace pinvale {
namespace {

void turn(Object& object, float degrees) {
    object.setLocalAngle(object.localAngle() + degrees);
}

} // namespace

void blinkingAnimation::onStart() {
    // A copy made in mid-blink keeps the open height of its original.
    if (phase_ == Phase::Waiting) startScale = bliinkTransform->localScale().y;
    timer_ = blinkTime;
}

// Only y is clamped, and the clamp yields exactly 0 or startScale, which is why the equality tests
// are reliable. From a height of 1 at a y speed of 5, the eye shuts in 0.2 seconds.
void blinkingAnimation::onFrame() {
    Vec3 scale = bliinkTransform->localScale();
    switch (phase_) {
    case Phase::Waiting:
        if (timer_ <= 0 || countDown(timer_)) phase_ = Phase::Closing;
        return;
    case Phase::Closing:
        scale -= blinkSpeed * frameSeconds;
        scale.y = std::max(scale.y, 0.0f);
        if (scale.y == 0) phase_ = Phase::Opening;
        break;
    case Phase::Opening:
        scale += blinkSpeed * frameSeconds;
        scale.y = std::min(scale.y, startScale);
        if (scale.y == startScale) phase_ = Phase::Waiting;
        // Refilled on each opening frame, so the next wait starts with the full blinkTime.
        timer_ = blinkTime;
        break;
    }
    bliinkTransform->setLocalScale(scale);
}

void Rotate::onFrame() {
    constexpr Vec3 turnPerSecond{0, 100, 0};
    object()->setLocalAngles(object()->localAngles() + turnPerSecond * frameSeconds);
}

void donutScript::onFrame() {
    turn(*object(), rotationSpeed);
}

void earthScript::onFrame() {
    turn(*moon, moonRotationSpeed);
}

void eyeBall::SetTimer() {
    constexpr float pause = 2;
    animator->setEnabled(false);
    timer = pause;
}

void eyeBall::onFrame() {
    if (countDown(timer)) animator->setEnabled(true);
}

void FogAnimation::onFrame() {
    const Vec3 position = fogTransform->localPosition() - fogSpeed * frameSeconds;
    // The jump restores y and z too. At an x speed of 2 a lap from 0 to -40 takes 20 seconds.
    fogTransform->setLocalPosition(position.x < -period ? origin : position);
}

void ghostMovement::onFrame() {
    // Dividing by the tick turns the vector into a speed: 0.01 a tick is about 0.59 units a
    // second.
    object()->setPosition(object()->position() + movementVector * (frameSeconds / decorationTick));
}

void shakingBehaviour::onFrame() {
    constexpr float rock = 6;
    if (!countDown(timer)) return;
    timer = beat;
    // Flipped before use, so the first turn is -6 degrees and the next brings it back.
    dir = -dir;
    turn(*object(), dir * rock);
}

void watchScript::onFrame() {
    constexpr float secondsPerMinute = 60;
    constexpr float hourHandPerMinute = 0.5f;
    constexpr float minuteHandPerMinute = 6;

    // A zero timer updates at once, so the hands are right on the first frame after onEnable.
    if (updateTimer > 0 && !countDown(updateTimer)) return;
    updateTimer = secondsPerMinute;

    const TimePoint now = deviceClock().localNow();
    const auto minutes = static_cast<float>(std::chrono::floor<std::chrono::minutes>(now - startOfDay(now)).count());
    // Negative angles turn clockwise. At 15:30, 930 minutes give -465 for the hour hand, the same
    // as -105, and -5580 for the minute hand, the same as -180.
    hourPointer->setLocalAngle(-minutes * hourHandPerMinute);
    minutePointer->setLocalAngle(-minutes * minuteHandPerMinute);
}

void vampireAnimation::turnInto(bool vampire) {
    isVampire = vampire;
    transitionTimer = vampire ? vampireTime : batTime;
    // DisableAnimation may have switched the animator off since the last change.
    vampireAnimator->setEnabled(true);
    vampireAnimator->play(vampire ? "batToVampire" : "backToBat");
}

void vampireAnimation::onFrame() {
    if (countDown(transitionTimer)) turnInto(!isVampire);
}

void SpiderEgg::onStart() {
    // The action can outlive the egg, so its reference is tested before use.
    skin->onResetActions.add([egg = Ref(this)] {
        if (egg) egg->RestartPosition();
    });
}

void SpiderEgg::StartWalking() {
    // A second call during a walk must not take the current spot for the nest.
    if (!nest_) nest_ = object()->localPosition();
}

void SpiderEgg::RestartPosition() {
    if (nest_) object()->setLocalPosition(*nest_);
    nest_.reset();
}

void SpiderEgg::onFrame() {
    if (nest_) object()->setLocalPosition(object()->localPosition() + speed * frameSeconds);
}

} // namespace pinvale
