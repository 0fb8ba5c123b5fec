/*
 * Translates slider fractions into seconds and degrees per second, and back. Times follow an
 * exponential, with fixed long steps at the top end; spins follow two straight lines or, in the
 * older curve, a mirrored exponential. A change to a constant changes what stored fractions mean,
 * and the inverses share most of them.
 */
#include "levelcode/MovementCurves.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pinvale {
namespace {

constexpr float timeGrowth = 7;
constexpr float timeBias = 0.95f;
constexpr float timeAtOne = 300;
constexpr float timeNorm = 1095.6832f; // e^7 - 0.95
constexpr float shortestTime = 0.05f;

// The rotation curve is two straight pieces: fine below the knee, coarse above.
constexpr float spinKnee = 0.8f;
constexpr float speedAtKnee = 720;
constexpr float fineSlope = 900;
constexpr float coarseSlope = 6400;
constexpr float topSpeed = 2000;

} // namespace

float GetTimeY(float timeFraction) {
    // Must stay in falling order, as the first bound that is passed wins: 0.975 passes 0.97 and
    // gives 1800. Exactly 0.95 still belongs to the exponential.
    constexpr std::pair<float, float> longTimes[] = {
        {0.99f, foreverSeconds}, {0.98f, 2700}, {0.97f, 1800}, {0.96f, 1200}, {0.95f, 600}};
    for (const auto& [above, seconds] : longTimes) {
        if (timeFraction > above) return seconds;
    }
    const float seconds =
        std::max((std::exp(timeGrowth * timeFraction) - timeBias) * timeAtOne / timeNorm, shortestTime);

    // Just past a half second snaps back to it, so that a slider can hit round times.
    constexpr float snapWindow = 0.03f;
    // 2.02 s becomes 2 s, while 2.04 s stays. The shortest time, 0.05 s, lies outside the window,
    // so nothing snaps to zero.
    const float pastHalfSecond = std::fmod(seconds, 0.5f);
    return pastHalfSecond < snapWindow ? seconds - pastHalfSecond : seconds;
}

float timeFraction(float seconds) {
    // Times near zero have a negative logarithm here, which is held at fraction 0.
    return std::max(std::log(seconds * timeNorm / timeAtOne + timeBias) / timeGrowth, 0.0f);
}

// Both pieces give 720 at the knee, so the speed does not jump there; 0.5 gives 450.
float getRotationYV2(float spinFraction) {
    return std::trunc(spinFraction < spinKnee ? fineSlope * spinFraction
                                              : speedAtKnee + coarseSlope * (spinFraction - spinKnee));
}

float spinFraction(float degreesPerSecond) {
    if (degreesPerSecond < speedAtKnee) return degreesPerSecond / fineSlope;
    return degreesPerSecond >= topSpeed ? 1 : spinKnee + (degreesPerSecond - speedAtKnee) / coarseSlope;
}

float getRotationY(float spinFraction) {
    constexpr float norm = 147.41316f; // e^5 - 1
    const float sign = spinFraction > 0.5f ? 1 : -1;
    // The distance from 0.5 is at most 0.5, so the exponent ends at 5 and `norm` brings the ends
    // to 3600.
    return std::trunc(sign * 3600 * (std::exp(10 * std::abs(spinFraction - 0.5f)) - 1) / norm);
}

} // namespace pinvale
