#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace pinvale {

enum class WheelRewardType { coins, skin, speedrunSeconds, streakFreze, nothing, misteryBall };

/// One sector of a prize wheel.
struct WheelReward {
    WheelRewardType type = WheelRewardType::coins;
    int amount = 0;
    std::string name; ///< For a skin: its item id, or "x" for any that the player does not own.
    Color color;
    float size = 0; ///< The sector's width, as a weight.
};

/// The server setting "wheelSettings".
struct WheelSettings {
    int rewardsVersion = 0;
    std::vector<WheelReward> rewards; ///< In drawing order.
};

} // namespace pinvale
