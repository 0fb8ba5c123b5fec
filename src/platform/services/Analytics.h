#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace pinvale {

struct AnalyticsEvent {
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t, double> value;

        bool operator==(const Parameter&) const = default;
    };

    std::string name;
    std::vector<Parameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Measures what players do. What cannot be sent is dropped.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void logEvent(const AnalyticsEvent& event) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
};

/// Tells what a player was worth to whoever brought them.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void logCustomEvent(const AnalyticsEvent& event) = 0;
    virtual void logAdRevenue(const std::string& network, const std::string& currency, double amount) = 0;
};

} // namespace pinvale
