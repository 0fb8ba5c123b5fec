#pragma once

#include "platform/Platform.h"

namespace pinvale {

class LevelFrame;
struct LevelsSetting;

/// A place that level codes are built into: a play slot of the feeds, or a miniature.
struct userLevel {
    Ref<Object> userlevel; ///< The level's root.
    Ref<LevelFrame> frame;
    Ref<Object> ballHolderTransform;
    std::string code;                             ///< The raw code last built here.
    std::shared_ptr<LevelsSetting> levelsSetting; ///< Only in a play slot.
};

} // namespace pinvale
