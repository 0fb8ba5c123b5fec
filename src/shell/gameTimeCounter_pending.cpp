// clang-format off
#include "shell/gameTimeCounter.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void gameTimeCounter::onStart() {} // PENDING
void gameTimeCounter::onFrame() {} // PENDING
void gameTimeCounter::store() {} // PENDING

} // namespace pinvale
