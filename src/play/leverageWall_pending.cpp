// clang-format off
#include "play/leverageWall.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void leverageWall::Reset() {} // PENDING

} // namespace pinvale
