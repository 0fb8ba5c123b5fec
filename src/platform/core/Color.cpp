/*
 * Converts hue, saturation and value to an opaque colour, using one formula shifted for each
 * channel.
 */
#include "platform/core/Color.h"

#include "platform/core/Math.h"

namespace pinvale {

Color Color::hsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // At hue 0 red has sector 5 and keeps the full value; green has 3 and drops to value * (1
        // - saturation).
        const float sector = std::fmod(offset + wrapDegrees(hue * 360) / 60, 6.0f);
        return value - value * saturation * clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1), 1};
}

} // namespace pinvale
