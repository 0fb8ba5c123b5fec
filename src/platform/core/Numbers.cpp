/*
 * Reads and writes numbers through std::from_chars and std::to_chars, which ignore the locale, and
 * narrows doubles to int. The parsers share one template that takes the whole trimmed text or
 * gives nothing. The fixed formats build on each other: a float goes through its shortest text to
 * a double, formatFixed rounds that, and formatUpTo strips the zeros. The int conversions round
 * first and then go through truncateToInt.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace pinvale {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmedView(text);
    // from_chars accepts a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and fails, where dropping it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12.5" read as an int stops at the point, short of the end, and gives nothing. The finite
    // test turns away "inf" and "nan", which from_chars accepts for floating types.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
std::string shortest(Number value) {
    std::array<char, 400> digits{}; // The longest double in plain notation takes 327.
    // Negative zero would otherwise come out as "-0".
    if (value == 0) return "0";
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

/// The number that a reader takes `value` to be: 1.005f, which lies just below 1.005, must round up.
double asWritten(float value) {
    // Infinity and NaN do not parse back, so they pass through unchanged.
    return parse<double>(shortest(value)).value_or(value);
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parse<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parse<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

std::string formatShortest(float value) {
    return shortest(value);
}

std::string formatShortest(double value) {
    return shortest(value);
}

std::string formatFixed(float value, int decimals) {
    return formatFixed(asWritten(value), decimals);
}

std::string formatFixed(double value, int decimals) {
    // Shifting the point in the text is exact, where multiplying by a power of ten is not.
    const auto shifted = parse<double>(fmt::format("{}e{}", shortest(value), decimals));
    // 1.005 with 2 decimals becomes "1.005e2", so 100.5, which rounds to 101 and gives 1.01. If
    // the shifted number does not parse, as when it overflows, the value stays as it is and fmt
    // rounds it.
    if (shifted) value = std::round(*shifted) / std::pow(10.0, decimals);
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::string formatUpTo(float value, int decimals) {
    return formatUpTo(asWritten(value), decimals);
}

std::string formatUpTo(double value, int decimals) {
    std::string text = formatFixed(value, decimals);
    // Without a point the zeros are part of the number: "100" would shrink to "1".
    if (!contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

int truncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamp would let it through to the cast, which is undefined for
    // it. Both ends of int are exact as doubles.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int floorToInt(double value) {
    return truncateToInt(std::floor(value));
}

int ceilToInt(double value) {
    return truncateToInt(std::ceil(value));
}

int roundToInt(double value) {
    return truncateToInt(roundHalfEven(value));
}

float roundHalfEven(float value) {
    // nearbyint follows the current rounding mode, which is half to even unless changed: 2.5 gives
    // 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

double roundHalfEven(double value) {
    return std::nearbyint(value);
}

} // namespace pinvale
