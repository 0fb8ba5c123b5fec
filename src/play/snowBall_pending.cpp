// clang-format off
#include "play/snowBall.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void snowBall::Reset() {} // PENDING

} // namespace pinvale
