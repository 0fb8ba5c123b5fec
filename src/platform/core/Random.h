#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace pinvale {

/// Random numbers for play, not for secrets. A seed gives the same numbers with every standard library, which the
/// standard's own distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// A seed that differs from run to run.
    static std::uint64_t freshSeed();

    /// In [low, high); `low` when the bounds are equal, and in (high, low] when they are crossed.
    int range(int low, int high);

    /// Between the bounds, in either order.
    float range(float low, float high);

    /// In [0, 1).
    float value();

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[range(0, i + 1)]);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace pinvale
