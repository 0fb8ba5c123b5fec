// clang-format off
#include "shell/GoAnimation.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void GoAnimation::startAnimation() {} // PENDING
void GoAnimation::onFrame() {} // PENDING
void GoAnimation::setAlpha(float alpha) {} // PENDING

} // namespace pinvale
