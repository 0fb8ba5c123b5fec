// clang-format off
#include "shell/Loader.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Loader::onStart() {} // PENDING

} // namespace pinvale
