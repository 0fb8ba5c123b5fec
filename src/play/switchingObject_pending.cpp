// clang-format off
#include "play/switchingObject.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void switchingObject::ResetObject() {} // PENDING

} // namespace pinvale
