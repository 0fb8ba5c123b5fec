#pragma once

#include <atomic>
#include <chrono>

namespace pinvale {

/// An instant in UTC.
using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

/// The calendar clock. Implementations are safe from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual TimePoint now() const = 0;

    /// Local time minus UTC.
    virtual std::chrono::minutes utcOffset() const = 0;

    /// What the device's wall clock reads, as if it were UTC.
    TimePoint localNow() const { return now() + utcOffset(); }
};

class SystemClock final : public Clock {
public:
    TimePoint now() const override;
    std::chrono::minutes utcOffset() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(TimePoint start, std::chrono::minutes utcOffset = {})
        : microseconds_(std::chrono::microseconds(start.time_since_epoch()).count()), utcOffset_(utcOffset) {}

    TimePoint now() const override {
        return TimePoint(std::chrono::floor<TimePoint::duration>(std::chrono::microseconds(microseconds_.load())));
    }
    std::chrono::minutes utcOffset() const override { return utcOffset_; }

    void advance(std::chrono::microseconds amount) { microseconds_ += amount.count(); }

private:
    std::atomic<std::int64_t> microseconds_;
    std::chrono::minutes utcOffset_;
};

} // namespace pinvale
