#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A ball that the player can throw, and that breaks.
class snowBall : public Component {
public:
    void Reset();
};

} // namespace pinvale
