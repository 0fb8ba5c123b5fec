#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reading, writing and narrowing numbers. Nothing here depends on the locale.
namespace pinvale {

/// Decimal digits with an optional sign and surrounding blanks. "12.5", "1e3" and an overflow give nothing.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);

/// A finite decimal number with an optional sign, point, exponent and surrounding blanks.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// The shortest text that reads back as the same number, never with an exponent: "16", "57.5", "0.0001".
std::string formatShortest(float value);
std::string formatShortest(double value);

/// Exactly `decimals` digits after the point. Halves go away from zero, and zero has no sign.
std::string formatFixed(float value, int decimals);
std::string formatFixed(double value, int decimals);

/// Like formatFixed, without trailing zeros or a bare point: "1.5", "2".
std::string formatUpTo(float value, int decimals);
std::string formatUpTo(double value, int decimals);

// Unlike a cast, these are defined for every input: they stop at the ends of int, and NaN gives 0.
int truncateToInt(double value);
int floorToInt(double value);
int ceilToInt(double value);
int roundToInt(double value); ///< Halves go to the even neighbour.

/// The nearest whole number; halves go to the even neighbour.
float roundHalfEven(float value);
double roundHalfEven(double value);

} // namespace pinvale
