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
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    return bitmap;
}

Bitmap Bitmap::part(Pixels corner, Pixels size) const {
    Bitmap result(size);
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
        const glm::vec<4, std::uint8_t> mean(sum / (factor.x * factor.y));
        return Rgba{mean.r, mean.g, mean.b, mean.a};
    });
    return result;
}

void Bitmap::savePng(const std::filesystem::path& path) const {
    const std::string action = "write " + path.string();
    const auto surface = sdl::own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(data()), size_.x, size_.y, 32,
                                                                     size_.x * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32),
                                  action);
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) sdl::fail(action);
}

} // namespace pinvale
