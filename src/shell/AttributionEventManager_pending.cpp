// clang-format off
#include "shell/AttributionEventManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void AttributionEventManager::LogLevelSolved(int levelCount) {} // PENDING

} // namespace pinvale
