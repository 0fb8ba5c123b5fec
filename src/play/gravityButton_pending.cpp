// clang-format off
#include "play/gravityButton.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void gravityButton::ResetObject() {} // PENDING

} // namespace pinvale
