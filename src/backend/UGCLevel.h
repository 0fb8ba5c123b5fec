#pragma once

#include "backend/SolvedFileData.h"
#include "platform/services/OnlineTypes.h"

#include <memory>

namespace pinvale::BackEnd {

using DisplayProperty = online::DisplayProperty;

/// One published level.
struct UGCLevel {
    std::string itemID;
    std::string code;
    std::string hintCode;
    DisplayProperty displayProperty;
    bool unlocked = false;               ///< Open for play in its collection.
    std::shared_ptr<SolvedFileData> sfd; ///< The player's solved record, if any.
};

} // namespace pinvale::BackEnd
