#pragma once

#include <algorithm>

#include "platform/scene/Scene.h"

namespace pinvale {

/// Takes a frame off a timer that is above 0, in whole frames: one set to S seconds runs out after framesIn(S)
/// frames, and after one at least. True in the one frame in which it runs out, which leaves it at 0.
inline bool countDown(float& secondsLeft) {
    if (secondsLeft <= 0) return false;
    const std::int64_t framesLeft = std::max<std::int64_t>(framesIn(secondsLeft) - 1, 0);
    secondsLeft = secondsOf(framesLeft);
    return framesLeft == 0;
}

/// Adds a frame to a timer that counts up, in whole frames.
inline void countUp(float& elapsed) {
    elapsed = secondsOf(framesIn(elapsed) + 1);
}

/// Adds a frame, and tells whether the timer has now run for `goal` seconds, counted in whole frames.
inline bool countUp(float& elapsed, float goal) {
    countUp(elapsed);
    return framesIn(elapsed) >= framesIn(goal);
}

} // namespace pinvale
