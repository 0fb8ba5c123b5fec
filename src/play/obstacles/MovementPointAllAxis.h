#pragma once

#include "platform/core/Math.h"

namespace pinvale {

/// A point of a path in the first format, along which an object neither turns nor grows.
struct MovementPointAllAxis {
    Vec3 position{0};
};

} // namespace pinvale
