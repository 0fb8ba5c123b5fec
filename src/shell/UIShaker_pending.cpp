// clang-format off
#include "shell/UIShaker.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void UIShaker::shake() {} // PENDING
void UIShaker::onEnable() {} // PENDING
void UIShaker::onFrame() {} // PENDING

} // namespace pinvale
