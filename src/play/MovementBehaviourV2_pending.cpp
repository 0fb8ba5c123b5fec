// clang-format off
#include "play/MovementBehaviourV2.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void MovementBehaviourV2::Reset(bool totalReset, bool resetTime, bool loop) {} // PENDING

} // namespace pinvale
