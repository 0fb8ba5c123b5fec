#include "platform/render/Picture.h"

#include <fmt/format.h>

#include "platform/core/Paths.h"
#include "platform/render/PictureSource.h"
#include "platform/scene/Guard.h"
#include "platform/storage/Files.h"

namespace pinvale {
namespace {

using Source = std::shared_ptr<const PictureSource>;

/// The one source for `key`. A failure to make it is reported each time and leaves the plain rectangle.
template <class Make>
Source shared(const std::string& key, Make make) {
    static std::unordered_map<std::string, Source> sources;
    Source& source = sources[key];
    if (!source) guarded(key, [&] { source = std::make_shared<PictureSource>(make()); });
    return source;
}

} // namespace

Picture Picture::art(std::string_view name) {
    return Picture(shared(fmt::format("art \"{}\"", name), [&] {
        auto svg = readFile(assetPath(fmt::format("art/{}.svg", name)));
        if (!svg) throw std::runtime_error(svg.failure().message);
        return PictureSource::Art{std::string(name), std::move(*svg)};
    }));
}

Picture Picture::icon(std::string_view name) {
    return Picture(shared(fmt::format("icon \"{}\"", name), [&] {
        const auto glyph = fonts::iconNamed(name);
        if (!glyph) throw std::runtime_error("the icon font has no such name");
        return *glyph;
    }));
}

Picture Picture::disc() {
    return ring(1);
}

Picture Picture::ring(float thickness) {
    return Picture(shared(fmt::format("ring {}", thickness), [&] { return PictureSource::Ring{clamp01(thickness)}; }));
}

Picture Picture::glow() {
    return Picture(shared("glow", [] { return PictureSource::Glow{}; }));
}

Picture Picture::gradient(Color top, Color bottom) {
    const std::array channels{top.r, top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a};
    return Picture(shared(fmt::format("gradient {}", fmt::join(channels, " ")), [&] {
        return PictureSource::Gradient{top, bottom};
    }));
}

Picture Picture::pixels(int width, int height, std::vector<std::uint32_t> rgba) {
    if (width <= 0 || height <= 0 || std::ssize(rgba) != std::int64_t{width} * height) {
        throw std::invalid_argument("the pixels do not fill the picture");
    }
    Bitmap bitmap({width, height});
    std::ranges::transform(rgba, bitmap.data(), [](std::uint32_t pixel) {
        return Rgba::premultiplied(Color::hex(pixel >> 8, (pixel & 0xFF) / 255.0f));
    });
    return Picture(std::make_shared<PictureSource>(std::move(bitmap)));
}

} // namespace pinvale
