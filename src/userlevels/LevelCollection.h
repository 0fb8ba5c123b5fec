#pragma once

#include "backend/UGCLevel.h"
#include "platform/core/Numbers.h"

namespace pinvale {

/// Levels that are played in order, for prizes.
struct LevelCollection {
    /// An online collection. Its description is "level ids|total prize|difficulty|category"; a number that is missing
    /// or unreadable is 0.
    static LevelCollection fromCatalog(const BackEnd::DisplayProperty& dp, std::string_view description);

    std::string name;
    std::string itemID;                                     ///< Empty for a built-in one.
    std::vector<std::shared_ptr<BackEnd::UGCLevel>> levels; ///< Empty until they are fetched.
    std::vector<std::string> levelIds;
    int totalPrize = 0;
    double collectionIndex = 0;
    double startIndex = 0; ///< The number of its first level.
    double endIndex = 0;
    int difficulty = 0;
    int category = 0;
    std::string thumbnailCode;
    int version = 0;

    int levelCount() const { return static_cast<int>(levels.empty() ? levelIds.size() : levels.size()); }
    /// The item id of the solved record that marks it complete.
    std::string completionRecordID() const { return "Collection_" + formatShortest(startIndex); }
};

/// The fill of a progress bar; 0 when there is nothing to do.
inline float progressShare(int done, int total) {
    return total > 0 ? std::min(static_cast<float>(done) / static_cast<float>(total), 1.0f) : 0;
}

} // namespace pinvale
