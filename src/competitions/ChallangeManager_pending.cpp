// clang-format off
#include "competitions/ChallangeManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale::BackEnd {

void ChallangeManager::OnChallangeSolved(float time) {} // PENDING

} // namespace pinvale::BackEnd
