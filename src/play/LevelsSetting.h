#pragma once

#include "platform/Platform.h"

namespace pinvale {

class movementBehaviour;
class MovementBehaviourV2;

/// One level of a list: either a code still to be built, or a built level laid out as `levelObjectLayout`.
struct LevelsSetting {
    std::string code; ///< Empty for a built level.
    std::string hintCode;
    int hintCount = 0; ///< Hint tracks already revealed.
    std::string name;  ///< The creator's.

    // Filled by the builders

    Ref<Object> LevelObject;
    int RequestedBounces = 0;
    int Side = 0;      ///< Of the exit; see ExitSide.
    Vec2 spiderPos{0}; ///< (0, 0) for none; a code without a spider parks it out of view.
    Refs<movementBehaviour> movementBehaviours;
    Refs<MovementBehaviourV2> movementBehavioursV2;
};

} // namespace pinvale
