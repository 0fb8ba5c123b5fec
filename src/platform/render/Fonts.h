#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Bitmap.h"

/// The typefaces. Nothing here needs a window. Lengths are in ems.
namespace pinvale::fonts {

/// `Scripts` covers Chinese, Japanese and Korean.
enum class Face : std::uint8_t { Text, Fallback, Scripts, Icons };

struct Glyph {
    Face face = Face::Text;
    char32_t character = 0;
    float advance = 0;
};

inline constexpr float lineHeight = 1.25f;
/// Lines are centred on their capitals.
inline constexpr float capHeight = 0.7f;
/// How far an icon's square reaches below the baseline.
inline constexpr float iconDescent = 0.125f;

/// From the first face that has the character: text, fallback, scripts.
Glyph glyphFor(char32_t character);
std::optional<Glyph> iconNamed(std::string_view name);

/// What to add to the advance of `left` when `right` follows.
float kerning(const Glyph& left, const Glyph& right);

/// In white, at `em` pixels to the em in each direction.
Raster rasterise(const Glyph& glyph, Pixels em);

} // namespace pinvale::fonts
