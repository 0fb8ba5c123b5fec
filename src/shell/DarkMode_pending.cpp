// clang-format off
#include "shell/DarkMode.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto DarkMode::wallColor() const -> Color { return {}; } // PENDING
void DarkMode::onStart() {} // PENDING

} // namespace pinvale
