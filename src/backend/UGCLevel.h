#pragma once

#include "backend/SolvedFileData.h"
#include "platform/services/OnlineTypes.h"

#include <memory>

namespace pinvale::BackEnd {

using DisplayProperty = online::DisplayProperty;

/// One published level.
struct UGCLevel {
    /// Null for an item that has no description, and so no code.
    static std::shared_ptr<UGCLevel> fromItem(const online::Item& item);

    std::string itemID;
    std::string code;
    std::string hintCode;  ///< Of a level made from codes; a found item's is in `displayProperty`.
    std::string creatorID; ///< The entity id, not the player id of `displayProperty.creatorAccountID`.
    DisplayProperty displayProperty;
    int likeCount = 0; ///< As the service had counted them when the level was fetched.
    bool isLiked = false;
    bool likedSinceFetched = false; ///< The player's like came after `likeCount`, which leaves it out.
    std::optional<TimePoint> creationDate;
    bool unlocked = false;               ///< Open for play in its collection.
    std::shared_ptr<SolvedFileData> sfd; ///< The player's solved record, if any.
};

using UGCLevels = std::vector<std::shared_ptr<UGCLevel>>;

/// Receives the levels of one page; `finished` is set on the last.
using OnLevelPage = std::function<void(const UGCLevels& page, bool finished)>;

/// Whether the item has the description in which every kind keeps its payload.
bool hasPayload(const online::Item& item);

/// The items as levels, in order, less those without a code.
UGCLevels levelsOf(const std::vector<online::Item>& items);

} // namespace pinvale::BackEnd
