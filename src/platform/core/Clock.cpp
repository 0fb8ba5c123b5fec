/*
 * Reads the system's time, rounded down to the millisecond, and the zone's present offset from the
 * C library.
 */
#include "platform/core/Clock.h"

#include <ctime>

namespace pinvale {

TimePoint SystemClock::now() const {
    return std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now());
}

std::chrono::minutes SystemClock::utcOffset() const {
    const std::time_t instant = std::time(nullptr);
    std::tm local{};
    // This form fills our own struct, so that threads do not share one.
    localtime_r(&instant, &local);
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

} // namespace pinvale
