/*
 * Writes and reads dates as text through the date library, and does calendar arithmetic on UTC
 * instants. One pattern for each form serves both directions; it covers whole seconds when
 * writing, and the milliseconds are added by hand. Reading succeeds only when a pattern uses up
 * the whole text. Steps of days go by way of seconds, and steps of years by way of months, so the
 * limits and the month's end are handled in one place each.
 */
#include "platform/core/Dates.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pinvale {
namespace chrono = std::chrono;
namespace {

/// The last of the fields is the seconds, where there are any; their fraction is dealt with apart.
const char* patternOf(DateForm form) {
    switch (form) {
    case DateForm::Day:
        return "%Y-%m-%d";
    case DateForm::DayAndTime:
        return "%Y-%m-%d %H:%M:%S";
    // Both share a pattern, because the fraction has to be written between the seconds and the
    // "Z".
    case DateForm::IsoSeconds:
    case DateForm::Iso:
        return "%Y-%m-%dT%H:%M:%S";
    case DateForm::Dotted:
        return "%Y.%m.%d %H:%M:%S";
    case DateForm::UsDay:
        return "%m/%d/%Y";
    case DateForm::UsDayAndTime:
        return "%m/%d/%Y %H:%M:%S";
    }
    return "";
}

std::optional<TimePoint> parseWhole(std::string_view text, const std::string& pattern) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    TimePoint time;
    date::from_stream(stream, pattern.c_str(), time);
    // Text left over after the pattern counts as a failure.
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return time;
}

// The parser takes at most three digits after the point and would stumble over more. ".123456Z"
// becomes ".123Z": the point and three digits are kept, and so is the zone behind them.
std::string withoutDigitsBelowMilliseconds(std::string_view text) {
    std::string result(text);
    const std::size_t point = result.find('.');
    if (point == std::string::npos) return result;
    const std::size_t end = std::min(result.find_first_not_of("0123456789", point + 1), result.size());
    const std::size_t kept = std::min(end, point + 4);
    return result.erase(kept, end - kept);
}

std::string shortFraction(long milliseconds) {
    if (milliseconds == 0) return "";
    std::string fraction = fmt::format(".{:03}", milliseconds);
    // 600 gives ".600" and then ".6"; 50 gives ".05". Zero has returned above, so a digit other
    // than 0 is there to be found.
    return fraction.erase(fraction.find_last_not_of('0') + 1);
}

} // namespace

std::string formatDate(TimePoint time, DateForm form) {
    // Rounding down, not towards zero, keeps the milliseconds from 0 to 999 before 1970 too: one
    // millisecond before it is second -1 and 999.
    const auto whole = chrono::floor<chrono::seconds>(time);
    const long milliseconds = (time - whole).count();
    std::string text = date::format(std::locale::classic(), patternOf(form), whole);
    if (form == DateForm::Iso) text += shortFraction(milliseconds) + "Z";
    if (form == DateForm::Dotted) text += fmt::format(".{:03}", milliseconds);
    return text;
}

std::optional<TimePoint> parseDate(std::string_view text, DateForm form) {
    if (form == DateForm::Iso) return parseWhole(text, patternOf(form) + std::string("Z"));
    const auto time = parseWhole(text, patternOf(form));
    // The library also reads "2026-1-2", but that is written back as "2026-01-02", and the
    // difference rejects it.
    return time && formatDate(*time, form) == text ? time : std::nullopt;
}

std::optional<TimePoint> parseIso8601(std::string_view text) {
    const std::string shortened = withoutDigitsBelowMilliseconds(text);
    // The whole text has to match, so a zone is not overlooked by the pattern without one. An
    // offset is taken off: 03:04:05+02:00 gives 01:04:05 UTC.
    for (const char* pattern : {"%FT%TZ", "%FT%T", "%FT%T%Ez", "%F"}) {
        if (const auto time = parseWhole(shortened, pattern)) return time;
    }
    return std::nullopt;
}

CalendarDate calendarDate(TimePoint time) {
    const chrono::year_month_day date(chrono::floor<chrono::days>(time));
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

TimePoint makeDate(int year, int month, int day) {
    // The month must be from 1 to 12. A day past the month's end runs on into the next: 30
    // February 2026 gives 2 March.
    return chrono::sys_days(chrono::year(year) / month / day);
}

TimePoint startOfDay(TimePoint time) {
    return chrono::floor<chrono::days>(time);
}

TimePoint addSeconds(TimePoint time, double seconds) {
    // Spans come from server settings too; ten thousand years is as good as for ever, and cannot overflow.
    constexpr double longestSpan = 10'000 * 365.25 * 86'400;
    // Clamping lets NaN through, and rounding it to an integer has no meaningful result.
    if (std::isnan(seconds)) return time;
    return time + chrono::milliseconds(std::llround(std::clamp(seconds, -longestSpan, longestSpan) * 1000));
}

TimePoint addDays(TimePoint time, double days) {
    return addSeconds(time, days * 86'400);
}

TimePoint addMonths(TimePoint time, int months) {
    const auto midnight = chrono::floor<chrono::days>(time);
    auto date = chrono::year_month_day(midnight) + chrono::months(months);
    // Adding months keeps the day's number, so 31 January and a month is first 31 February, which
    // is not a date, and then the last of February.
    if (!date.ok()) date = date.year() / date.month() / chrono::last;
    return chrono::sys_days(date) + (time - midnight);
}

TimePoint addYears(TimePoint time, int years) {
    // 29 February 2024 and a year gives 28 February 2025.
    return addMonths(time, 12 * years);
}

double secondsBetween(TimePoint from, TimePoint to) {
    return chrono::duration<double>(to - from).count();
}

} // namespace pinvale
