#include "platform/render/PictureSource.h"

#include <SDL_image.h>

#include "platform/render/Sdl.h"

namespace pinvale {
namespace {

constexpr int largestArt = 2560;
constexpr int glowSize = 128;

const Rect wholeSprite = Rect::around(Vec2(0), Vec2(1));

/// A `width` of 0 gives the drawing's own size.
Bitmap renderSvg(const PictureSource::Art& art, int width) {
    SDL_RWops* const stream = SDL_RWFromConstMem(art.svg.data(), static_cast<int>(art.svg.size()));
    const sdl::Owned<SDL_Surface> surface(IMG_LoadSizedSVG_RW(stream, width, 0));
    if (stream) SDL_RWclose(stream);
    if (!surface) sdl::fail(fmt::format("draw the art \"{}\"", art.name));
    return Bitmap::fromSurface(*surface);
}

/// The rasteriser keeps proportions, so stretched art is drawn for its longer side and averaged down on the other.
Raster rasteriseArt(const PictureSource::Art& art, Pixels size) {
    if (art.naturalSize == Vec2(0)) art.naturalSize = renderSvg(art, 0).size();
    const Vec2 scales = Vec2(size) / art.naturalSize;
    const float scale =
        std::min(std::max(scales.x, scales.y), largestArt / std::max(art.naturalSize.x, art.naturalSize.y));
    const float width = std::max(1.0f, std::round(art.naturalSize.x * scale));
    const Vec2 drawn = art.naturalSize * (width / art.naturalSize.x);

    const Pixels factor = glm::max(Pixels(drawn / Vec2(size)), 1);
    Bitmap bitmap = renderSvg(art, static_cast<int>(width)).reduced(factor);
    // Rounding up to whole pixels adds to the right and the bottom.
    const Vec2 extent = Vec2(bitmap.size() * factor) / drawn;
    return {std::move(bitmap), {{-0.5f, 0.5f - extent.y}, {extent.x - 0.5f, 0.5f}}};
}

Raster rasteriseGlow() {
    Bitmap bitmap{Pixels(glowSize)};
    for (int y = 0; y < glowSize; ++y) {
        for (int x = 0; x < glowSize; ++x) {
            const float fromCenter = glm::length((Vec2(x, y) + 0.5f) * (2.0f / glowSize) - 1.0f);
            bitmap.at(x, y) = Rgba::premultiplied(untinted.withAlpha(smoothStep(1 - fromCenter)));
        }
    }
    return {std::move(bitmap), wholeSprite};
}

} // namespace

int sizeBucket(float pixels, int largest) {
    constexpr float stepsPerOctave = 4;
    constexpr float smallest = 4;
    if (!(pixels < largest)) return largest;
    const float step = std::ceil(std::log2(std::max(pixels, smallest)) * stepsPerOctave - 0.01f);
    return std::min(largest, static_cast<int>(std::lround(std::exp2(step / stepsPerOctave))));
}

Pixels PictureSource::rasterSize(Vec2 pixels) const {
    if (!std::holds_alternative<Art>(content)) return Pixels(0);
    return {sizeBucket(pixels.x, largestArt), sizeBucket(pixels.y, largestArt)};
}

Raster PictureSource::rasterise(Pixels size) const {
    if (const auto* art = std::get_if<Art>(&content)) return rasteriseArt(*art, size);
    if (const auto* bitmap = std::get_if<Bitmap>(&content)) return {*bitmap, wholeSprite, false};
    return rasteriseGlow();
}

} // namespace pinvale
