/*
 * Passes the running total of solved levels to the attribution service as one custom event.
 */
#include "shell/AttributionEventManager.h"

#include "platform/services/OutsideServices.h"

namespace pinvale {

void AttributionEventManager::LogLevelSolved(int levelCount) {
    services().attribution->logCustomEvent({"level_solved", {{"levelCount", levelCount}}});
}

} // namespace pinvale
