#pragma once

#include "platform/Platform.h"

namespace pinvale {

class movementBehaviour;
class MovementBehaviourV2;

/// One level of a list: either a code still to be built, or a built level laid out as `levelObjectLayout`.
struct LevelsSetting {
    /// In `ubnormalSides`, stands for every side.
    static constexpr int allSides = 4;

    std::string code; ///< Empty for a built level.
    std::string hintCode;
    int hintCount = 0;              ///< Hint tracks already revealed.
    std::string name;               ///< The creator's.
    std::vector<int> ubnormalSides; ///< Sides on which no spider can walk.
    Refs<Object> proctectorWalls;   ///< Of a feed slot.

    // Filled by the builders

    Ref<Object> LevelObject;
    int RequestedBounces = 0;
    int Side = 0;      ///< Of the exit; see ExitSide.
    Vec2 spiderPos{0}; ///< (0, 0) for none; a code without a spider parks it out of view.
    Refs<movementBehaviour> movementBehaviours;
    Refs<MovementBehaviourV2> movementBehavioursV2;

    // Filled when the level is placed

    Ref<Object> BallPosition;
    Ref<Object> RedWall;
    Ref<Object> RHandle;
    Ref<Object> LHandle;
    Ref<Object> Laser;
    Refs<Object> HintTracks; ///< In the order in which they are revealed.

    /// A list entry that holds nothing but `code`.
    static std::shared_ptr<LevelsSetting> fromCode(std::string code);

    /// Looks the parts up in `LevelObject`.
    void resolveParts();
};

using LevelSettings = std::vector<std::shared_ptr<LevelsSetting>>;

} // namespace pinvale
