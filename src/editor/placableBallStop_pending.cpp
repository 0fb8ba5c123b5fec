// clang-format off
#include "editor/placableBallStop.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void placableBallStop::changeScaleX(float scaleChange, bool fromMovement) {} // PENDING
void placableBallStop::remeberScale() {} // PENDING

} // namespace pinvale
