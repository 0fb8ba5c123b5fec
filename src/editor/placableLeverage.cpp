/*
 * Converts between a lever's screw size and a value from 0 to 1, on two curves that meet at 0.5.
 */
#include "editor/placableLeverage.h"

namespace pinvale {
namespace {

constexpr float middleSize = 0.2f;
constexpr float largestSize = 0.4f;

} // namespace

// Sizes 0.1, 0.2 and 0.4 give 0, 0.5 and 1.
float placableLeverage::screwValue() const {
    const float size = screw->localScale().x * screw->parent()->localScale().x;
    return size < middleSize ? (2 - middleSize / size) / 2 : size / largestSize;
}

void placableLeverage::setScrewValue(float value) {
    const float size = value < 0.5f ? middleSize / (2 - 2 * value) : largestSize * value;
    // Dividing by the parent's scale keeps the screw's size independent of the lever's.
    screw->setLocalScale(size / Vec2(screw->parent()->localScale()));
}

void placableLeverage::restoreValue(float value) {
    setScrewValue(value);
    remeberScale();
}

void placableLeverage::readOwnDigit(int digit) {
    restoreValue(levelcode::unitFromDigit(digit));
}

} // namespace pinvale
