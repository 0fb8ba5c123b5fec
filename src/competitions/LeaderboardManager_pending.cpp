// clang-format off
#include "competitions/LeaderboardManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void LeaderboardManager::checkLeaderboardStats() {} // PENDING

} // namespace pinvale
