/*
 * Adds up the turns of a touch around the dial, with no limit in either direction, and shows the
 * sum as a fill and a whole-turn image. The touch's angle must be noted by `grab` before the first
 * `turnTo`, which adds the turn since then. The raw total is stored, and only what is read or
 * drawn is snapped.
 */
#include "editor/rotator.h"

namespace pinvale {

void rotator::setRotation(float degrees) {
    totalRotation = degrees;
    SetFillImages();
}

float rotator::GetTotalRotation() const {
    constexpr float step = 45;
    // Adding 0.0f turns a negative zero into plain zero. With a tolerance of 3, a total of 92
    // reads as 90, while 95 stays 95.
    const float nearest = std::round(totalRotation / step) * step + 0.0f;
    return std::abs(totalRotation - nearest) < tolerance ? nearest : totalRotation;
}

void rotator::turnTo(Vec2 touch) {
    const float angle = angleTo(touch);
    // It adds to the raw total, since small steps added to a snapped one would be lost and the
    // dial could not leave the snapping angle.
    setRotation(totalRotation + shortestTurn(lastAngle, angle));
    lastAngle = angle;
}

void rotator::SetFillImages() {
    constexpr float leftByEachTurn = 0.8f;
    const float total = GetTotalRotation();
    const int degrees = static_cast<int>(std::abs(total));
    const int turns = degrees / 360;
    rotationImageWhole->setActive(turns > 0);
    // One whole turn gives an alpha of 0.2, two give 0.36, and it nears 1 without passing it.
    rotationImageWhole->setAlpha(1 - std::pow(leftByEachTurn, static_cast<float>(turns)));

    // The fill trails behind the knob, back to where the turn began.
    rotationImage->fill = total >= 0 ? Fill::Clockwise : Fill::CounterClockwise;
    rotationImage->fillAmount = static_cast<float>(degrees % 360) / 360;
}

} // namespace pinvale
