// clang-format off
#include "play/RotatingObstacle.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void RotatingObstacle::ResetTransform() {} // PENDING

} // namespace pinvale
