/*
 * Asks for permission, registers the notification channel and schedules reminders on it, all
 * through the notification service. The channel has to be registered before a reminder is due, as
 * Android shows nothing for a channel that it does not know.
 */
#include "shell/AndroidNotifications.h"

#include "platform/services/OutsideServices.h"

namespace pinvale {
namespace {

// Used both for registering and for scheduling; the two must match for a reminder to appear.
constexpr const char* channelId = "default_channel";
constexpr int highImportance = 4;

} // namespace

void AndroidNotifications::RequestAuthorization() {
    // The player is asked only while the permission is not yet held.
    if (!services().notifications->hasPermission()) services().notifications->requestPermission();
}

void AndroidNotifications::RegisterNotificationChannel() {
    services().notifications->registerChannel(
        {channelId, "Default Channel", "Pinvale Game Notifications", highImportance});
    services().notifications->clearShown();
}

// The delay counts from now on the device's clock: 90 minutes at 12:00 gives 13:30. Each call
// schedules one notification.
void AndroidNotifications::SendNotification(const std::string& title, const std::string& text, int fireTimeInMinutes) {
    services().notifications->schedule({.channel = channelId,
                                        .title = title,
                                        .text = text,
                                        .fireTime = deviceClock().now() + std::chrono::minutes(fireTimeInMinutes),
                                        .smallIcon = "icon_small",
                                        .largeIcon = "icon_large",
                                        .color = notificationColor});
}

} // namespace pinvale
