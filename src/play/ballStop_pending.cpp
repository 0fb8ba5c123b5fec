// clang-format off
#include "play/ballStop.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void ballStop::ResetObject() {} // PENDING

} // namespace pinvale
