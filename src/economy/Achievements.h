#pragma once

#include <optional>
#include <string_view>

namespace pinvale {

/// What play must reach to win an item.
namespace goal {
inline constexpr int bounces = 5000;
inline constexpr int solvedLevels = 100;
inline constexpr int builtInLevels = 300;
inline constexpr int classicScore = 8;
} // namespace goal

/// Won by collecting other skins.
inline constexpr const char* glitchSkinID = "GlitchBall";

/// How near the player is to winning an item, from 0 to 1. Nothing for an item that has no goal.
std::optional<float> achievementProgress(std::string_view itemID);

} // namespace pinvale
