// clang-format off
#include "shell/AndroidNotifications.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

// AndroidNotifications.cpp defines these members too, so only one of the two files can be linked
// into a program.
void AndroidNotifications::RequestAuthorization() {} // PENDING
void AndroidNotifications::RegisterNotificationChannel() {} // PENDING
void AndroidNotifications::SendNotification(const std::string& title, const std::string& text, int fireTimeInMinutes) {} // PENDING

} // namespace pinvale
