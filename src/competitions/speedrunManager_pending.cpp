// clang-format off
#include "competitions/speedrunManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void speedrunManager::playSpeedrun(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun) {} // PENDING

} // namespace pinvale
