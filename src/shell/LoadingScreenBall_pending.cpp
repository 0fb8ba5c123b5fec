// clang-format off
#include "shell/LoadingScreenBall.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void LoadingScreenBall::onStart() {} // PENDING
void LoadingScreenBall::onStep() {} // PENDING

} // namespace pinvale
