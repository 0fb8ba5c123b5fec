#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Makes its pieces solid while it is held.
class actiavationButton : public Component {
public:
    Refs<Collider> colliders; ///< Of its pieces, set by the builder.
    Refs<Sprite> sprites;     ///< In the same order.
};

} // namespace pinvale
