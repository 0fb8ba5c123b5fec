// clang-format off
#include "economy/SpinningWheel.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void SpinningWheel::TryOpenWheel() {} // PENDING
void SpinningWheel::SetupWheel() {} // PENDING

} // namespace pinvale
