// clang-format off
#include "shell/animDeactivator.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void animDeactivator::deactivate() {} // PENDING
void animDeactivator::Restart() {} // PENDING
void animDeactivator::deactivateAnimation() {} // PENDING

} // namespace pinvale
