#pragma once

#include "levelformat/LevelDescription.h"
#include "platform/core/Result.h"

#include <string>
#include <string_view>

/// What the reader, the writer and the checks agree on. Positions in a code count characters, not bytes.
namespace pinvale::levelcode::layout {

inline constexpr char32_t headerMarker = U'0';
inline constexpr char32_t prefixMarker = U'/';
inline constexpr char32_t spiderMarker = U'h';
inline constexpr char32_t oldFrameMarker = U'^';
inline constexpr char32_t pointPathMarker = U'\u00E0';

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
int headerDigit(std::u32string_view code, HeaderField field);

/// The raw text of a raw code or play form.
Result<std::u32string> rawCharacters(std::string_view code);

} // namespace pinvale::levelcode::layout
