// clang-format off
#include "play/actionButton.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void actionButton::ResetObject() {} // PENDING

} // namespace pinvale
