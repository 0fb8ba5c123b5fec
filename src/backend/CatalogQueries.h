#pragma once

#include "platform/services/OnlineTypes.h"

// Every search that the game sends to the catalog. No outside text reaches a filter unquoted.
namespace pinvale::BackEnd {

/// The title by which a kind of item is searched, and its content type.
struct ItemKind {
    const char* title = "";
    const char* contentType = "";
    bool moderated = false; ///< Levels are; lists of levels are not.
};

namespace itemKind {
inline constexpr ItemKind playerLevel{"PlayerGeneratedLevel", "PlayerGeneratedLevel2", true};
inline constexpr ItemKind levelOfTheDay{"LevelOfTheDay", "LevelOfTheDay", true};
inline constexpr ItemKind collectionLevel{"CollectionLevel", "CollectionLevel", true};
inline constexpr ItemKind roomLevel{"ChallangeLevel", "ChallangeLevel", true};
inline constexpr ItemKind dailySpeedrun{"Speedrun", "Speedrun"};
inline constexpr ItemKind speedrun{"NormalSpeedrun", "NormalSpeedrun"};
inline constexpr ItemKind collection{"Collection", "Collection"};
} // namespace itemKind

/// The `category` of a collection level that was made for speedruns.
inline constexpr int speedrunCopyCategory = -1000;

enum class SearchUGCItemsType {
    Default,
    ByCreator,
    ByCreatorPopular,
    MostLiked7D,
    MostLiked30D,
    MostLiked365D,
    ByCreatorTodayCreated,
    Oldest,
};

/// What a feed asks for.
struct LevelSearch {
    SearchUGCItemsType type = SearchUGCItemsType::Default;
    int pageLenght = 1;
    int itemsCount = 0;    ///< Of all pages together; 0 or less is every page.
    std::string accountID; ///< The creator's player id, for the three creator types.

    // To go on behind a level: its creation date and, in a list ordered by likes, its like count.
    std::optional<TimePoint> dateCondition;
    std::optional<int> ratingTotalCount;
};

/// The game's state that a level search depends on.
struct SearchContext {
    int contentVersion = 0;
    bool featured = false;
    std::chrono::minutes moderationTime{};
    TimePoint now;      ///< By the device's clock.
    TimePoint dayStart; ///< By the server's.

    // The levels created between these two have been shown by the `Oldest` feed.
    std::optional<TimePoint> lastDate;
    std::optional<TimePoint> firstDate;
};

/// The instant at which the day began that a device with this offset from UTC is in.
TimePoint startOfLocalDay(TimePoint time, std::chrono::minutes utcOffset);

namespace query {
online::SearchRequest playerLevels(const LevelSearch& search, const SearchContext& context);
online::SearchRequest playerLevelByCode(std::string_view code, int contentVersion);
online::SearchRequest highestPrizeCopy();
online::SearchRequest speedrunCopy(std::string_view code);
online::SearchRequest collectionLevels(double startIndex, double endIndex);
online::SearchRequest collections(bool everyIndex);
online::SearchRequest speedruns();
online::SearchRequest roomLevel(int index);
online::SearchRequest newest(const ItemKind& kind);
} // namespace query

} // namespace pinvale::BackEnd
