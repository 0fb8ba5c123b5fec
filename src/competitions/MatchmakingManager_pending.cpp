// clang-format off
#include "competitions/MatchmakingManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale::BackEnd {

void MatchmakingManager::ChangeMatch(int dir) {} // PENDING

} // namespace pinvale::BackEnd
