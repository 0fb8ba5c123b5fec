// clang-format off
#include "shell/GameStateManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void GameStateManager::enter(const char* section, bool& reported) {} // PENDING

} // namespace pinvale
