// clang-format off
#include "play/reflectingObstacle.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void reflectingObstacle::ResetObject() {} // PENDING

} // namespace pinvale
