#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Button;

/// Decides which reminders to schedule: one for what the player has just done, and one for a mode not yet tried.
class NotificationsManager : public Manager {
public:
    static inline Ref<NotificationsManager> Instance;

    Ref<class AndroidNotifications> AndroidNotifications;
    Ref<Button> levelsButton;
    Ref<Button> classicButton;
    Ref<Button> userLevelsButton;

    /// Replaces everything scheduled by this reminder, due in `time` minutes, and its follow-up. For a minute after
    /// "lotd_notification" or "dailySpeedrun_notification", reminders of lesser weight are dropped.
    void SendNotification(const std::string& ID, const std::string& title, const std::string& body, int time);
    void SaveNotificationTriggerTime(int isLotd, int fireTimeInMinutes);

    void sendLevelsNotification();
    void sendUserLevelsNotification();
    void sendClassicNotification();

    void onWake() override;
    void onStart() override;

private:
    bool admit(const std::string& ID);
    void scheduleFollowUp();
};

} // namespace pinvale
