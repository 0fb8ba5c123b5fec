// clang-format off
#include "competitions/levelOfTheDayManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void levelOfTheDayManager::reportLevelSolved() {} // PENDING

} // namespace pinvale
