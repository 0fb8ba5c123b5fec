#pragma once

#include "backend/UGCLevel.h"
#include "platform/scene/Component.h"

namespace pinvale::BackEnd {

/// One published speedrun.
struct UGCSpeedrun {
    std::string itemID;
    std::string levelIDs; ///< The item ids of its levels, separated by blanks.
    std::vector<std::string> levelIDsList;
    std::string creatorID;
    DisplayProperty displayProperty;
    std::optional<TimePoint> creationDate;
    UGCLevels levels;              ///< Empty until they are fetched.
    Ref<Component> speedrunUIPart; ///< What shows it in the speedrun grid.
};

} // namespace pinvale::BackEnd
