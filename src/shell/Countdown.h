#pragma once

#include "platform/scene/Scene.h"

namespace pinvale {

/// Takes a frame off a timer that is above 0. True in the one frame in which it runs out.
inline bool countDown(float& secondsLeft) {
    if (secondsLeft <= 0) return false;
    secondsLeft -= frameSeconds;
    return secondsLeft <= 0;
}

} // namespace pinvale
