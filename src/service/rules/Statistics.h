/*
 * Declares how values enter a statistic and how its boards are read. An empty Version means the
 * current period, while ranking() needs the version spelled out and awardCrown() uses a fixed one.
 */
#pragma once

#include "service/rules/Context.h"

/// The players' values in each statistic, and the boards that rank them.
namespace pinvale::service::statistics {

// These names are stored with the scores, so changing one would cut it off from its existing rows.
inline constexpr const char* dailySpeedrun = "Daily Speedrun ms";
inline constexpr const char* streaks = "Strikes";
inline constexpr const char* crowns = "Crown Leaderboard";

using Version = std::optional<std::uint32_t>;

void update(Context& context, const std::string& name, int value, const Version& version);
online::Board top(Context& context, const std::string& name, int start, int count, const Version& version);
online::Board aroundCaller(Context& context, const std::string& name, int count, const Version& version);

std::vector<online::BoardRow> ranking(Store& store, const std::string& name, std::uint32_t version, int start,
                                      int count);
void awardCrown(Store& store, const std::string& playerId);

} // namespace pinvale::service::statistics
