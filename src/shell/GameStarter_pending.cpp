// clang-format off
#include "shell/GameStarter.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void GameStarter::OpenLoadingScreen() {} // PENDING
void GameStarter::OpenStartScreen() {} // PENDING
void GameStarter::SetCameraSize() {} // PENDING
auto GameStarter::cameraSizeAt(float aspect) const -> float { return {}; } // PENDING
auto GameStarter::leaderboardScaleAt(float aspect) const -> std::optional<float> { return {}; } // PENDING
void GameStarter::onStart() {} // PENDING
void GameStarter::onFrame() {} // PENDING
void GameStarter::grantProgressFlags() {} // PENDING
void GameStarter::beginLoading() {} // PENDING

} // namespace pinvale
