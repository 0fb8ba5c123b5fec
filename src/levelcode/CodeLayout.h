#pragma once

#include "levelcode/LevelDescription.h"

#include <optional>
#include <string>
#include <string_view>

/// What the reader, the writer and the checks agree on. Positions in a code count UTF-16 units.
namespace pinvale::levelcode::layout {

inline constexpr char16_t headerMarker = u'0';
inline constexpr char16_t prefixMarker = u'/';
inline constexpr char16_t spiderMarker = u'h';
inline constexpr char16_t oldFrameMarker = u'^';
inline constexpr char16_t pointPathMarker = u'\u00E0';

/// Positions in the header.
enum HeaderField { Length = 1, Zoom, CustomSide, Version };

inline constexpr int checksumLength = 4;
inline constexpr int recordLength = 12;

inline constexpr int freezeOnHitFlag = 1;
inline constexpr int freezeOnButtonFlag = 2;

/// Speed ratios that divide are stored above this.
inline constexpr int largestSpeedRatio = 1000;

/// Whole turns of a negative rotation are stored from this digit up.
inline constexpr int negativeTurns = 30;

/// Where the exit's position is stored.
constexpr Span exitSpan(bool customFrame, ExitSide side) {
    if (customFrame) return Span::SegmentOffset;
    return side == ExitSide::Top || side == ExitSide::Bottom ? Span::FieldX : Span::FieldY;
}

/// The digit of a header field, or -1 when the header is too short for it or holds another character there.
int headerDigit(std::u16string_view code, HeaderField field);

/// Unpacks a play form too. Empty when the text cannot be decoded.
std::optional<std::u16string> rawUnits(std::string_view code);

} // namespace pinvale::levelcode::layout
