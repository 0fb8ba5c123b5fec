#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A mirror. Its object has the box collider that is off while the ball is inside.
class reflectingObstacle : public Component {
public:
    void ResetObject();
};

} // namespace pinvale
