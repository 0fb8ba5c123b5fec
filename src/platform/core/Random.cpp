#include "platform/core/Random.h"

#include <cstdlib>

namespace pinvale {

std::uint64_t Random::freshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

int Random::range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    if (span == 0) return low;
    // With 64 bits drawn for a span of at most 32, the bias of the remainder is below one in four billion.
    const auto step = static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? low + step : low - step);
}

float Random::range(float low, float high) {
    return low + (high - low) * value();
}

float Random::value() {
    constexpr int floatBits = 24;
    return static_cast<float>(engine_() >> (64 - floatBits)) / (1 << floatBits);
}

} // namespace pinvale
