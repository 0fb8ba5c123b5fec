// clang-format off
#include "play/AppearingObstacle.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void AppearingObstacle::ResetObject() {} // PENDING

} // namespace pinvale
