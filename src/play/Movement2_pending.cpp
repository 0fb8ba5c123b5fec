// clang-format off
#include "play/Movement2.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Movement2::LoadSelectedLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel) {} // PENDING
void Movement2::Restart() {} // PENDING

} // namespace pinvale
