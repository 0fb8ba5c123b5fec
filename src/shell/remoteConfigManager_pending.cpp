// clang-format off
#include "shell/remoteConfigManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void remoteConfigManager::UpdateTotalTime(float totalTime) {} // PENDING
void remoteConfigManager::onStart() {} // PENDING
void remoteConfigManager::registerDefaults() {} // PENDING
void remoteConfigManager::fetch() {} // PENDING
void remoteConfigManager::apply() {} // PENDING

} // namespace pinvale
