// clang-format off
#include "shell/NotificationsManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void NotificationsManager::SendNotification(const std::string& ID, const std::string& title, const std::string& body, int time) {} // PENDING
void NotificationsManager::SaveNotificationTriggerTime(int isLotd, int fireTimeInMinutes) {} // PENDING
void NotificationsManager::sendLevelsNotification() {} // PENDING
void NotificationsManager::sendUserLevelsNotification() {} // PENDING
void NotificationsManager::sendClassicNotification() {} // PENDING
void NotificationsManager::onWake() {} // PENDING
void NotificationsManager::onStart() {} // PENDING
// Empty braces value-initialise the bool, so the answer is false for every ID.
auto NotificationsManager::admit(const std::string& ID) -> bool { return {}; } // PENDING
void NotificationsManager::scheduleFollowUp() {} // PENDING

} // namespace pinvale
