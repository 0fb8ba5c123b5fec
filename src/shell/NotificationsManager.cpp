/*
 * Turns button presses and calls to SendNotification into scheduled reminders. A request first
 * passes admit, which compares the clock with a stored end time and may store a new one. An
 * admitted request clears what was scheduled, schedules itself, and adds at most one follow-up for
 * a mode not yet tried.
 */
#include "shell/NotificationsManager.h"

#include "platform/core/Dates.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/Preferences.h"
#include "shell/AndroidNotifications.h"

namespace pinvale {
namespace {

constexpr int holdBackMinutes = 1;
// This is 2880 minutes against 4320 for the follow-up, so after a mode button the follow-up falls
// due a day later than the reminder itself.
constexpr int modeReminderMinutes = 2 * 24 * 60;
constexpr int followUpMinutes = 3 * 24 * 60;

constexpr const char* triggerKey = "notificationTimeTrigger";
constexpr const char* classicChallenge = "The world record is 16 can you beat it?";

struct FollowUp {
    const char* triedKey; ///< The preference that is set once the mode has been tried.
    const char* title;
    const char* text;
};

// The order is the priority, since scheduleFollowUp stops at the first entry whose preference
// reads 0.
constexpr FollowUp followUps[] = {
    {"levels", "Try solving all 300 levels", ""},
    {"userlevels", "Explore user levels", "Try more than 10k creative levels made by other players"},
    {"classic", "Try Pinvale classic mode", classicChallenge},
    {"lotd", "Level of the day is here!", "Play level of the day and earn skins"},
    {"dailySpeedrun", "Daily Speedrun is here!", "Be the fastest and earn the crown"},
};

/// A stored time that cannot be read counts as absent.
bool isHoldingBack() {
    const auto trigger = parseDate(prefs().getText(triggerKey), DateForm::Iso);
    return trigger && *trigger > deviceClock().now();
}

} // namespace

void NotificationsManager::onWake() {
    levelsButton->onClick.add([this] { sendLevelsNotification(); });
    userLevelsButton->onClick.add([this] { sendUserLevelsNotification(); });
    classicButton->onClick.add([this] { sendClassicNotification(); });
}

void NotificationsManager::onStart() {
    AndroidNotifications->RequestAuthorization();
    AndroidNotifications->RegisterNotificationChannel();
}

void NotificationsManager::SendNotification(const std::string& ID, const std::string& title, const std::string& body,
                                            int time) {
    if (!admit(ID)) return;
    // Has to come before both sends, or it would clear the reminders they have just scheduled.
    services().notifications->cancelScheduled();
    AndroidNotifications->SendNotification(title, body, time);
    scheduleFollowUp();
}

// Ordinary IDs are refused during a hold-back and never start one. "lotd_notification" always
// passes and starts a new minute. "dailySpeedrun_notification" does the same, unless the running
// minute was stored with isLotd set. With lotd at 12:00:00, a speedrun at 12:00:30 is refused,
// while one at 12:01:30 passes and holds ordinary reminders back until 12:02:30.
bool NotificationsManager::admit(const std::string& ID) {
    const bool isLotd = ID == "lotd_notification";
    if (!isLotd && ID != "dailySpeedrun_notification") return !isHoldingBack();
    if (!isLotd && isHoldingBack() && prefs().getFlag("isLotd")) return false;
    SaveNotificationTriggerTime(isLotd, holdBackMinutes);
    return true;
}

void NotificationsManager::scheduleFollowUp() {
    for (const auto& [triedKey, title, text] : followUps) {
        // The return ends the loop after one follow-up; once every listed mode has been tried,
        // none is sent.
        if (prefs().getInt(triedKey) == 0) return AndroidNotifications->SendNotification(title, text, followUpMinutes);
    }
}

// Stores the end of the hold-back as an absolute time, so isHoldingBack needs only the clock and
// no running timer.
void NotificationsManager::SaveNotificationTriggerTime(int isLotd, int fireTimeInMinutes) {
    prefs().setText(triggerKey,
                    formatDate(deviceClock().now() + std::chrono::minutes(fireTimeInMinutes), DateForm::Iso));
    prefs().setInt("isLotd", isLotd);
}

void NotificationsManager::sendLevelsNotification() {
    // Set before sending, so that scheduleFollowUp passes over the mode the player has just
    // opened.
    prefs().setFlag("levels", true);
    SendNotification("levels_notification", "Complete all levels", "You are doing great!", modeReminderMinutes);
}

void NotificationsManager::sendUserLevelsNotification() {
    prefs().setFlag("userlevels", true);
    SendNotification("userlevels_notification", "New Levels Await!", "Discover the latest user-created levels now!",
                     modeReminderMinutes);
}

void NotificationsManager::sendClassicNotification() {
    prefs().setFlag("classic", true);
    SendNotification("classic_notification", "Pinvale", classicChallenge, modeReminderMinutes);
}

} // namespace pinvale
