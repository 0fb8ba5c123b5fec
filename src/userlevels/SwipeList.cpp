/*
 * Provides the entry that stands for no level, and recognises it by its code and its lack of an
 * item id.
 */
#include "userlevels/SwipeList.h"

#include "levelformat/LevelCode.h"

namespace pinvale {

const std::string& placeholderLevelCode() {
    // Written once, on the first call.
    static const std::string code = *levelcode::write({});
    return code;
}

std::shared_ptr<BackEnd::UGCLevel> placeholderLevel() {
    const auto level = std::make_shared<BackEnd::UGCLevel>();
    level->code = placeholderLevelCode();
    return level;
}

bool isPlaceholder(const BackEnd::UGCLevel& level) {
    return level.itemID.empty() && level.code == placeholderLevelCode();
}

} // namespace pinvale
