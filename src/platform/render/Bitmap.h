#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

struct SDL_Surface;

namespace pinvale {

using Pixels = glm::ivec2;

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Everything is blended with alpha multiplied in, so that the colour of a clear pixel cannot bleed into an edge.
    static Rgba premultiplied(Color color) {
        const float alpha = clamp01(color.a);
        const auto byte = [alpha](float value) {
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative.
            return static_cast<std::uint8_t>(clamp01(value) * alpha * 255 + 0.5f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
    }
    bool operator==(const Rgba&) const = default;
};

/// Premultiplied pixels, in rows from the top.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(Pixels size) : size_(size), pixels_(static_cast<std::size_t>(size.x) * size.y) {}

    /// From straight alpha in any format.
    static Bitmap fromSurface(SDL_Surface& surface);

    Pixels size() const { return size_; }
    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    Rgba at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * size_.x + x]; }
    Rgba* data() { return pixels_.data(); }
    const Rgba* data() const { return pixels_.data(); }

    /// The part of `size` that begins at `corner`. What lies outside this bitmap is clear.
    Bitmap part(Pixels corner, Pixels size) const;
    /// Each block of `factor` pixels averaged into one.
    Bitmap reduced(Pixels factor) const;
    /// The block, from the top left in pixels, through none of which anything shows. Up to two rows or columns at
    /// each edge may be left out, and it is empty when that does not make a block.
    Rect opaquePart() const;

    /// For opaque bitmaps. Throws when the file cannot be written.
    void savePng(const std::filesystem::path& path) const;

    bool operator==(const Bitmap&) const = default;

private:
    Pixels size_{0};
    std::vector<Rgba> pixels_;
};

/// A bitmap and where it lies on what it pictures.
struct Raster {
    Bitmap bitmap;
    Rect area;          ///< What the bitmap covers, with y up: in ems from the pen, or in sprite sizes from the centre.
    bool smooth = true; ///< False keeps its pixels square when it is enlarged.
};

} // namespace pinvale
