#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Gives the game's reminders their channel and their look.
class AndroidNotifications : public Manager {
public:
    Color notificationColor;

    void RequestAuthorization();
    /// Also clears the notifications on display.
    void RegisterNotificationChannel();
    void SendNotification(const std::string& title, const std::string& text, int fireTimeInMinutes);
};

} // namespace pinvale
