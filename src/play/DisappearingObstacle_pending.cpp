// clang-format off
#include "play/DisappearingObstacle.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void DisappearingObstacle::ResetObject() {} // PENDING

} // namespace pinvale
