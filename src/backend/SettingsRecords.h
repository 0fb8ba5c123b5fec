#pragma once

#include <array>
#include <string>

namespace pinvale::BackEnd {

/// The server setting "rewardSettings".
struct RewardSettings {
    int adRewardedAmount = 0; ///< Coins for one ad.
    int skipRewardAmount = 0; ///< The most coins that a skipped collection level pays.
    int coinsWatchLimit = 0;  ///< Coin ads a day.
};

/// The server setting "rankSettings".
struct RankSettings {
    static constexpr std::array names{"iron", "bronze", "silver", "gold", "platinum", "diamond"};

    std::array<int, names.size()> thresholds{}; ///< The XP that each rank takes.
};

/// The server setting "basicSettings". Both are seconds; only the second is used.
struct BasicSettings {
    int adsRefreshRateAndroid = 0;
    int adsRefreshRateIOS = 0;
};

/// An entry of the server setting "categories".
struct Category {
    std::string name;
    std::string color;
    float size = 0;
};

} // namespace pinvale::BackEnd
