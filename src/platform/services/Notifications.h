#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Color.h"

#include <string>
#include <vector>

namespace pinvale {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    TimePoint fireTime;
    std::string smallIcon;
    std::string largeIcon;
    Color color;
};

/// Reminders that come at a set time. One without permission or for an unknown channel is dropped.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool hasPermission() const = 0;
    virtual void requestPermission() = 0;
    virtual void registerChannel(const NotificationChannel& channel) = 0;

    virtual void schedule(const Notification& notification) = 0;
    virtual const std::vector<Notification>& scheduled() const = 0;
    virtual void cancelScheduled() = 0;

    /// Takes away those that have come and are still on display.
    virtual void clearShown() = 0;

    virtual void update() = 0;
};

} // namespace pinvale
