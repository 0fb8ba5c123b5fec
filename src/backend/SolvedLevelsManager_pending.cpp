// clang-format off
#include "backend/SolvedLevelsManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale::BackEnd {

auto SolvedLevelsManager::GetOldProgress() const -> int { return {}; } // PENDING
void SolvedLevelsManager::UpdateOldLevelProgress() {} // PENDING

} // namespace pinvale::BackEnd
