#pragma once

#include "platform/Platform.h"
#include "play/MovementPointAllAxis.h"

namespace pinvale {

/// Moves its object along a path in the first format.
class movementBehaviour : public Component {
public:
    std::vector<MovementPointAllAxis> startMovementPoints; ///< The path as built.
    std::vector<MovementPointAllAxis> movementPoints;      ///< The working copy.
    int movementMode = 0;
    int movementActivationMode = 0;
    int ID = 0;
    int synchronizedObjectID = 0; ///< The partner's ID + 1; 0 for none.
    Ref<Object> levelTransform;   ///< The root of the miniature that holds it, if any.

    /// From the fraction that a level code stores.
    void setSpeed(float speedValue);
    void Reset();
};

} // namespace pinvale
