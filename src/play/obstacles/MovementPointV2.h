#pragma once

#include "levelformat/LevelDescription.h"

namespace pinvale {

/// One keyframe of a path. Times are fractions of the time curve (see MovementCurves.h).
struct MovementPointV2 {
    Vec3 newPosition{0};    ///< Local.
    float newRotation = 0;  ///< The angle within its turn, with the sign of the full angle.
    int newRotation360 = 0; ///< Whole turns, towards zero.
    Vec3 newScale{1};       ///< The object's total scale factors.
    float time = 0;         ///< Of the segment that arrives here going forward.
    int startMode = 0;      ///< What the object waits for before that segment; see StartMode.
    float rtime = 0;        ///< The same two for the way back.
    int rstartMode = 0;

    MovementPointV2(const PathKeyframe& keyframe = {})
        : newPosition(keyframe.position, 0),
          newScale(keyframe.scale, 1),
          time(keyframe.time),
          startMode(static_cast<int>(keyframe.start)),
          rtime(keyframe.returnTime),
          rstartMode(static_cast<int>(keyframe.returnStart)) {
        setTotalRot(keyframe.rotation);
    }

    float GetTotalRot() const { return newRotation + static_cast<float>(360 * newRotation360); }
    void setTotalRot(float degrees) {
        newRotation360 = static_cast<int>(degrees) / 360;
        newRotation = std::fmod(degrees, 360.0f);
    }

    PathKeyframe keyframe() const {
        return {newPosition, GetTotalRot(), newScale, time, StartMode(startMode), rtime, StartMode(rstartMode)};
    }
};

} // namespace pinvale
