// clang-format off
#include "shell/PopUp.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void PopUp::show() {} // PENDING
void PopUp::onFrame() {} // PENDING

} // namespace pinvale
