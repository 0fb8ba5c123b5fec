// clang-format off
#include "play/key.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void key::ResetObject() {} // PENDING

} // namespace pinvale
