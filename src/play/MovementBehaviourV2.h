#pragma once

#include "platform/Platform.h"
#include "play/MovementPointV2.h"

namespace pinvale {

class placableObject;

/// Moves, turns and scales its object through keyframes, and spins it.
class MovementBehaviourV2 : public Component {
public:
    Ref<class placableObject> placableObject;
    std::vector<MovementPointV2> startMovementPoints; ///< The path as built.
    int returnMode = 0;                               ///< See PathMode.
    int loopIndex = 0;
    int ID = 0;
    int synchronizedObjectID = 0; ///< The partner's ID + 1; 0 for none.
    float synchRatio_ = 1;
    float startRotation = 0;
    float constantRotation = 0; ///< Degrees a second.
    bool freezeScale = false;
    bool freezeOnHit = false;
    bool freezeOnButton = false;
    float freezeTime = 1;       ///< A fraction of the time curve.
    Ref<Object> levelTransform; ///< The root of the miniature that holds it, if any.

    void Reset(bool totalReset, bool resetTime, bool loop);
};

} // namespace pinvale
