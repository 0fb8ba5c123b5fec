// clang-format off
#include "shell/ColorChanger.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void ColorChanger::onFrame() {} // PENDING

} // namespace pinvale
