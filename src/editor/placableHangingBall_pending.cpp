// clang-format off
#include "editor/placableHangingBall.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void placableHangingBall::readOwnDigit(int digit) {} // PENDING

} // namespace pinvale
