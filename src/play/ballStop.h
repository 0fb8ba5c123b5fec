#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A spot that catches the ball, to be thrown again from there.
class ballStop : public Component {
public:
    float tolerance = 0.5f; ///< How far the ball can be pulled from it.

    void ResetObject();
};

} // namespace pinvale
