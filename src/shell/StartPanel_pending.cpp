// clang-format off
#include "shell/StartPanel.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void StartPanel::onEnable() {} // PENDING
void StartPanel::onFrame() {} // PENDING
void StartPanel::onDisable() {} // PENDING

} // namespace pinvale
