// clang-format off
#include "shell/WorldButton.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void WorldButton::onFrame() {} // PENDING

} // namespace pinvale
