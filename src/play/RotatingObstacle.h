#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A wall that spins by itself.
class RotatingObstacle : public Component {
public:
    bool rotation = true;

    void ResetTransform();
};

} // namespace pinvale
