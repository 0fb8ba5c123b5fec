#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A coin that waits its turn to fly.
struct AnimatedCoin {
    Vec2 spawnPoint; ///< On the screen.
    Ref<Object> goalTransform;
    float timer = 0; ///< Seconds after the coin before it.
    Action endAction;
    Action startAction;
};

} // namespace pinvale
