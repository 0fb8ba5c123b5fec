// clang-format off
#include "play/Movement2.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Movement2::LoadSelectedLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel) {} // PENDING
void Movement2::Restart() {} // PENDING
void Movement2::PlayLevelMode() {} // PENDING
void Movement2::disableLevelCreator() {} // PENDING
void Movement2::addTokens(int amount) {} // PENDING
void Movement2::setTokensDisplay() {} // PENDING

} // namespace pinvale
