/*
 * Records the current section and logs it to analytics on the first entry.
 */
#include "shell/GameStateManager.h"

#include "shell/AnalyticsEventManager.h"

namespace pinvale {

void GameStateManager::enter(const char* section, bool& reported) {
    gameStateString = section;
    // The exchange sets the flag and returns its old value. The two collections entries share one
    // flag, so whichever comes first is the one logged.
    if (!std::exchange(reported, true)) AnalyticsEventManager::Instance->LogSectionOpened(section);
}

} // namespace pinvale
