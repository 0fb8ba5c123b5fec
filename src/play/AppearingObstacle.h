#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A wall that turns solid once the ball has passed through it.
class AppearingObstacle : public Component {
public:
    void ResetObject();
};

} // namespace pinvale
