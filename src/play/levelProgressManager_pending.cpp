// clang-format off
#include "play/levelProgressManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto levelProgressManager::getTotalLevelProgress() -> int { return {}; } // PENDING
auto levelProgressManager::getChristmasProgressNumber() -> int { return {}; } // PENDING
auto levelProgressManager::getHalloweenProgressNumber() -> int { return {}; } // PENDING

} // namespace pinvale
