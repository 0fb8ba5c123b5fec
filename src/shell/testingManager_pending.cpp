// clang-format off
#include "shell/testingManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void testingManager::onStart() {} // PENDING
void testingManager::changeDeviceID(int change) {} // PENDING

} // namespace pinvale
