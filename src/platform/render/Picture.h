#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace pinvale {

struct PictureSource;

/// What a sprite shows: a cheap value that names its source. It has no size of its own; it is rasterised when first
/// drawn, for the pixels it covers, and cached. The default picture is a plain white rectangle.
class Picture {
public:
    Picture() = default;

    /// The drawing assets/art/<name>.svg.
    static Picture art(std::string_view name);
    /// A white glyph of the icon font, by its name there: "home", "chevron-left".
    static Picture icon(std::string_view name);
    /// A white ellipse that fills the sprite.
    static Picture disc();
    /// A white outline of that ellipse; `thickness` is a share of the radius.
    static Picture ring(float thickness);
    /// A white disc that fades out towards its edge.
    static Picture glow();
    /// From `top` to `bottom`.
    static Picture gradient(Color top, Color bottom);
    /// Unsmoothed 0xRRGGBBAA pixels, in rows from the top.
    static Picture pixels(int width, int height, std::vector<std::uint32_t> rgba);

    /// Equal when made by the same call with the same arguments; pixel pictures only equal their own copies.
    bool operator==(const Picture&) const = default;

    /// For the renderer. Null for the plain rectangle.
    const std::shared_ptr<const PictureSource>& source() const { return source_; }

private:
    explicit Picture(std::shared_ptr<const PictureSource> source) : source_(std::move(source)) {}

    std::shared_ptr<const PictureSource> source_;
};

} // namespace pinvale
