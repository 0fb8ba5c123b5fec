#pragma once

#include <array>

namespace pinvale {

/// The server setting "advancedSettings".
struct AdvancedSettings {
    std::array<int, 20> prizes{};  ///< "prize1" to "prize20": the coins on the pins of the classic reward board.
    float speedrunSecondPrice = 0; ///< Coins.
    float streakFreezePrice = 0;   ///< Coins.
    int glitchBallGoal = 0;

    // For each source of XP, the coins of prize that make one point, and the most points for one prize.
    int levelsXP = 0;
    int levelsXPMax = 0;
    int lotdXP = 0;
    int lotdXPMax = 0;
    int classicXP = 0;
    int classicXPMax = 0;
};

} // namespace pinvale
