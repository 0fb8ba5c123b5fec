#pragma once

#include <string>
#include <variant>

#include "platform/render/Fonts.h"

namespace pinvale {

/// What a Picture stands for.
struct PictureSource {
    struct Art {
        std::string name;
        std::string svg;
        mutable Vec2 naturalSize{0}; ///< Known once it has been rasterised.
    };
    struct Ring {
        float thickness; ///< 1 is a disc.
    };
    struct Glow {};
    struct Gradient {
        Color top;
        Color bottom;
    };
    using Content = std::variant<Art, fonts::Glyph, Ring, Glow, Gradient, Bitmap>;

    explicit PictureSource(Content content) : content(std::move(content)) {}

    /// The size at which to rasterise it when it covers `pixels`. Near sizes share one.
    Pixels rasterSize(Vec2 pixels) const;
    /// For art, the glow and bitmaps; the others are drawn as glyphs or geometry.
    Raster rasterise(Pixels size) const;

    Content content;
    std::uint64_t id = ++lastId; ///< Never used again, unlike an address.

private:
    static inline std::uint64_t lastId = 0;
};

/// The next size at or above `pixels` on a ladder of four to the octave, so that what grows is seldom rasterised.
int sizeBucket(float pixels, int largest);

} // namespace pinvale
