#pragma once

#include "platform/core/Clock.h"

#include <optional>
#include <string>
#include <string_view>

// Dates as text, and calendar arithmetic. Nothing here depends on the locale or the time zone.
namespace pinvale {

enum class DateForm {
    Day,          ///< 2026-01-02
    DayAndTime,   ///< 2026-01-02 03:04:05
    IsoSeconds,   ///< 2026-01-02T03:04:05
    Iso,          ///< 2026-01-02T03:04:05.6Z: no trailing zeros in the fraction, and no point without one
    Dotted,       ///< 2026.01.02 03:04:05.600
    UsDay,        ///< 01/02/2026
    UsDayAndTime, ///< 01/02/2026 03:04:05
};

std::string formatDate(TimePoint time, DateForm form);

/// Reads exactly the given form: "2026-1-2", "2026-02-30" and trailing text give nothing.
std::optional<TimePoint> parseDate(std::string_view text, DateForm form);

/// Reads a day with an optional time, fraction of any length, and "Z" or offset. No zone means UTC.
std::optional<TimePoint> parseIso8601(std::string_view text);

struct CalendarDate {
    int year = 1970;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< 1 to 31.

    auto operator<=>(const CalendarDate&) const = default;
};

CalendarDate calendarDate(TimePoint time);

/// Midnight at the start of the given day.
TimePoint makeDate(int year, int month, int day);
TimePoint startOfDay(TimePoint time);

TimePoint addSeconds(TimePoint time, double seconds);
TimePoint addDays(TimePoint time, double days);

/// Calendar steps that keep the time of day and stop at the month's end: 31 March less a month is 28 February.
TimePoint addMonths(TimePoint time, int months);
TimePoint addYears(TimePoint time, int years);

/// Negative when `to` is the earlier one.
double secondsBetween(TimePoint from, TimePoint to);

} // namespace pinvale
