// clang-format off
#include "play/additionBlock.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void additionBlock::ResetObject() {} // PENDING

} // namespace pinvale
