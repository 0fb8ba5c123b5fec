#pragma once

#include "platform/services/Analytics.h"

#include <filesystem>

namespace pinvale {

class Clock;

/// Appends one JSON line for each event to a file; nothing leaves the machine. A file that would pass `maxBytes`
/// becomes NAME.1, in place of the one before.
class EventJournal final : public Analytics, public Attribution {
public:
    EventJournal(std::filesystem::path path, const Clock& clock, std::uintmax_t maxBytes = 1 << 20)
        : path_(std::move(path)), clock_(clock), maxBytes_(maxBytes) {}

    void logEvent(const AnalyticsEvent& event) override { append("event", event); }
    void setUserProperty(const std::string& name, const std::string& value) override;
    void logCustomEvent(const AnalyticsEvent& event) override { append("event", event); }
    void logAdRevenue(const std::string& network, const std::string& currency, double amount) override;

private:
    void append(const char* kind, const AnalyticsEvent& event);

    std::filesystem::path path_;
    const Clock& clock_;
    std::uintmax_t maxBytes_;
};

} // namespace pinvale
