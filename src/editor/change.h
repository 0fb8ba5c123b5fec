#pragma once

#include "levelformat/LevelDescription.h"
#include "platform/Platform.h"

namespace pinvale {

class placableObject;

/// What an undo record is about. The comments say what its `value` holds from before the change.
enum class changeType {
    Moved,   ///< The position in the level.
    Rotated, ///< x: the total rotation.
    Scaled,  ///< The total scale factors; for the ball holder, its scale.
    Created,
    Deleted,
    RedWallChanged,   ///< See `frame`, of which only the exit counts.
    SliderValue,      ///< x.
    FrameEdited,      ///< See `frame`.
    PathEdited,       ///< See `stringValue`.
    BounceCount,      ///< x.
    ConstantRotation, ///< x.
    ButtonLinks,      ///< These two: see the lists of connections.
    GroupLinks,
    CentreMoved, ///< A group's local position, while its members stayed where they were.
};

/// Everything that a visit to the frame editor can change.
struct FrameState {
    std::vector<Vec2> points;
    ExitDescription exit;
    Vec2 ballHolder{0};
};

/// One undo record of the editor.
struct change {
    changeType type = changeType::Moved;
    Ref<placableObject> placable; ///< Empty for the frame and the bounce count.
    Vec2 value{0};
    bool wholePath = false;  ///< The move, turn or scaling was also applied to every keyframe.
    std::string stringValue; ///< The keyframes before, from `writeMovementV2`.
    Refs<placableObject> addedConnections;
    Refs<placableObject> removedConnections;
    FrameState frame;
};

} // namespace pinvale
