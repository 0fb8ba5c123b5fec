// clang-format off
#include "shell/SliderScript.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void SliderScript::onWake() {} // PENDING

} // namespace pinvale
