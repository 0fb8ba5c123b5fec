#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A wall that fades away once it is hit.
class DisappearingObstacle : public Component {
public:
    void ResetObject();
};

} // namespace pinvale
