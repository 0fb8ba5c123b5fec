#pragma once

#include "service/rules/Context.h"

/// The catalog's items as rows, with no regard to who is asking.
namespace pinvale::service::items {

inline constexpr const char* playerLevel = "PlayerGeneratedLevel2";
inline constexpr const char* playerLevelTitle = "PlayerGeneratedLevel";
inline constexpr const char* levelOfTheDay = "LevelOfTheDay";
inline constexpr const char* dailySpeedrun = "Speedrun";

/// The select list that `fromRow` reads. Further columns may follow it, from `columnCount` on.
inline constexpr const char* columns =
    "id, content_type, titles, descriptions, levelCode, creatorDisplayName, creatorAccountID, propertyOne, propertyTwo,"
    " levelTitle, levelObjects, version, category, category2, categoryIndex, prize, hintCode, creator, created,"
    " ratings, moderation";
inline constexpr int columnCount = 21;

online::Item fromRow(const Rows& row);

/// Dates the item at `time`, or just after the newest item of its title: a feed continues from the date of its last
/// item, and would skip another of the same date. Returns the date.
TimePoint insert(Store& store, const std::string& id, const online::NewItem& item, const std::string& creatorEntity,
                 TimePoint time);

} // namespace pinvale::service::items
