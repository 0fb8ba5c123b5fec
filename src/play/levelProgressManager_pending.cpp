// clang-format off
#include "play/levelProgressManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto levelProgressManager::getTotalLevelProgress() const -> int { return {}; } // PENDING
auto levelProgressManager::getChristmasProgressNumber() const -> int { return {}; } // PENDING
auto levelProgressManager::getHalloweenProgressNumber() const -> int { return {}; } // PENDING
auto levelProgressManager::getTotalLevelProgressString() const -> std::string { return {}; } // PENDING
void levelProgressManager::setTotalLevelProgressFromString(std::string_view levelsSolvedString) {} // PENDING
void levelProgressManager::storeTotalBounces() const {} // PENDING
void levelProgressManager::onStart() {} // PENDING

} // namespace pinvale
