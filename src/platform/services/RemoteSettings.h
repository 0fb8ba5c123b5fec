#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace pinvale {

/// Switches that can be changed without a new build. Every answer comes in a later frame.
class RemoteSettings {
public:
    using Value = std::variant<bool, std::int64_t, double>;
    using Values = std::map<std::string, Value>;
    using Done = std::function<void()>;

    virtual ~RemoteSettings() = default;

    virtual void checkAvailable(std::function<void(bool available)> done) = 0;
    virtual void setDefaults(Values defaults, Done done) = 0;

    /// Always asks the source. The values take effect with activate.
    virtual void fetch(Done done) = 0;
    virtual bool lastFetchSucceeded() const = 0;
    virtual void activate(Done done) = 0;

    // The active value; else, also when that is of another kind, the default; else zero.
    virtual bool flag(const std::string& key) const = 0;
    virtual std::int64_t wholeNumber(const std::string& key) const = 0;
    virtual double number(const std::string& key) const = 0;
};

} // namespace pinvale
