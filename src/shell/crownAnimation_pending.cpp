// clang-format off
#include "shell/crownAnimation.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void crownAnimation::playIdleState() {} // PENDING
void crownAnimation::onStart() {} // PENDING
void crownAnimation::onFrame() {} // PENDING
void crownAnimation::drift() {} // PENDING

} // namespace pinvale
