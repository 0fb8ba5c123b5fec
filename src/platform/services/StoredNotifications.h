#pragma once

#include "platform/services/Notifications.h"

#include <set>

namespace pinvale {

class Folder;

/// Keeps the schedule in notifications.json. One that falls due goes to the log, at the latest in the next run.
class StoredNotifications final : public Notifications {
public:
    StoredNotifications(Folder& folder, const Clock& clock);

    bool hasPermission() const override { return permitted_; }
    void requestPermission() override { permitted_ = true; }
    void registerChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
    void schedule(const Notification& notification) override;
    const std::vector<Notification>& scheduled() const override { return scheduled_; }
    void cancelScheduled() override;
    void clearShown() override {} // A line of the log is not on display.
    void update() override;

private:
    void save();

    Folder& folder_;
    const Clock& clock_;
    bool permitted_ = false;
    std::set<std::string> channels_;
    std::vector<Notification> scheduled_;
};

} // namespace pinvale
