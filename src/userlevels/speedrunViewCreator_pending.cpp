// clang-format off
#include "userlevels/speedrunViewCreator.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void speedrunViewCreator::OpenSpeedrunsView() {} // PENDING

} // namespace pinvale
