#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Takes its pieces away while it is held.
class deactivationButton : public Component {
public:
    Refs<Collider> colliders; ///< Of its pieces, set by the builder.
    Refs<Sprite> sprites;     ///< In the same order.
};

} // namespace pinvale
