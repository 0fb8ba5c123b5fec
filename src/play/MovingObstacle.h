#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A wall that slides to and fro by itself.
class MovingObstacle : public Component {
public:
    bool movement = true;

    void ResetTransform();
};

} // namespace pinvale
