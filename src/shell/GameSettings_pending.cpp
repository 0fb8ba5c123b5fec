// clang-format off
#include "shell/GameSettings.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto GameSettings::IsHalloween() -> bool { return {}; } // PENDING
void GameSettings::ApplySettings(bool online) {} // PENDING
void GameSettings::Play() {} // PENDING
void GameSettings::playBuiltInLevels() {} // PENDING
void GameSettings::onStart() {} // PENDING

} // namespace pinvale
