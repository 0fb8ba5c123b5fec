// clang-format off
#include "competitions/dailySpeedrunManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void dailySpeedrunManager::playAgain() {} // PENDING
void dailySpeedrunManager::SubmitScore(int score) {} // PENDING

} // namespace pinvale
