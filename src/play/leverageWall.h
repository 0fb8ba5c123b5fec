#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The plank of a lever. The builder gives its body a mass and a damping.
class leverageWall : public Component {
public:
    void Reset();
};

} // namespace pinvale
