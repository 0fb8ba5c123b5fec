// clang-format off
#include "play/MovingObstacle.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void MovingObstacle::ResetTransform() {} // PENDING

} // namespace pinvale
