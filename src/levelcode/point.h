#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A vertex of the outline that the frame editor works on.
struct point {
    Vec2 position{0};
    Refs<Object> walls;        ///< The segments that end here.
    Refs<Object> triangles;    ///< The corners made when this point was added.
    Refs<Object> helperPoints; ///< Its snap markers; a line break has none.
};

} // namespace pinvale
