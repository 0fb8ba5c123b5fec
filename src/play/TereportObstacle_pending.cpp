// clang-format off
#include "play/TereportObstacle.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void TereportObstacle::ResetObject() {} // PENDING

} // namespace pinvale
