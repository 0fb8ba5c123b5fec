/*
 * Turns SDL surfaces into premultiplied pixels and derives cut-outs, reductions and PNG files from
 * them. Because alpha is multiplied in on entry, later steps can copy and average channels without
 * weighting them.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include "platform/render/Sdl.h"

namespace pinvale {

Bitmap Bitmap::fromSurface(SDL_Surface& surface) {
    Bitmap bitmap({surface.w, surface.h});
    if (SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.data(), surface.w * sizeof(Rgba)) != 0) {
        sdl::fail("convert a picture");
    }
    for (Rgba& pixel : bitmap.pixels_) {
        // Adding 127 rounds to nearest: 150 at alpha 129 is 75.88 and becomes 76, where plain
        // division would give 75.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

Rect Bitmap::opaquePart() const {
    constexpr int mostLeftOut = 2;
    const auto isOpaque = [&](Pixels from, Pixels to) {
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                if (at(x, y).a != 255) return false;
            }
        }
        return true;
    };
    Pixels min(0);
    Pixels max = size_;
    // Each round trims just the edges that are not fully opaque, and a third failing round gives
    // up. A 10 by 10 picture with a clear border one pixel wide shrinks to (1, 1)–(9, 9) and
    // passes in the second round.
    for (int leftOut = 0; min.x < max.x && min.y < max.y; ++leftOut) {
        const bool left = isOpaque(min, {min.x + 1, max.y});
        const bool right = isOpaque({max.x - 1, min.y}, max);
        const bool top = isOpaque(min, {max.x, min.y + 1});
        const bool bottom = isOpaque({min.x, max.y - 1}, max);
        if (left && right && top && bottom) break;
        if (leftOut == mostLeftOut) return {};
        min += Pixels(!left, !top);
        max -= Pixels(!right, !bottom);
    }
    // The loop looked only at edges, so a hole inside is found here.
    if (min.x >= max.x || min.y >= max.y || !isOpaque(min, max)) return {};
    return {min, max};
}

Bitmap Bitmap::part(Pixels corner, Pixels size) const {
    Bitmap result(size);
    // A corner of (-1, 0) starts reading at column 0 and writes it to column 1, leaving column 0
    // clear.
    const Pixels from = glm::max(corner, 0);
    const Pixels to = glm::min(corner + size, size_);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) result.at(x - corner.x, y - corner.y) = at(x, y);
    }
    return result;
}

Bitmap Bitmap::reduced(Pixels factor) const {
    Bitmap result((size_ + factor - 1) / factor);
    std::vector<glm::ivec4> sums(result.pixels_.size(), glm::ivec4(0));
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            const Rgba pixel = at(x, y);
            sums[y / factor.y * result.size_.x + x / factor.x] += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    std::ranges::transform(sums, result.pixels_.begin(), [&](glm::ivec4 sum) {
        // Divides by the full block even at the right and bottom edges, where missing pixels count
        // as clear: five pixels of 255 reduced by 2 give 255, 255, 127.
        const glm::vec<4, std::uint8_t> mean(sum / (factor.x * factor.y));
        return Rgba{mean.r, mean.g, mean.b, mean.a};
    });
    return result;
}

void Bitmap::savePng(const std::filesystem::path& path) const {
    const std::string action = "write " + path.string();
    // The surface borrows these pixels without copying them, and saving only reads them, hence the
    // const_cast.
    const auto surface = sdl::own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(data()), size_.x, size_.y, 32,
                                                                     size_.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
                                  action);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) sdl::fail(action);
}

} // namespace pinvale
