/*
 * Stores padded rasters in textures and answers with the rectangle and texture coordinates to draw
 * them by. A small smooth raster gets a place on the open shared page, which is filled shelf by
 * shelf; a large or unsmoothed one gets a page of its own. Lookups stamp the page with the current
 * frame number, and beginFrame uses these stamps to choose what to drop when the pages exceed the
 * budget.
 */
#include "platform/render/TextureCache.h"

#include <utility>

namespace pinvale {
namespace {

constexpr int largestShared = 320;
constexpr int shelfStep = 8;

void upload(SDL_Texture& texture, Pixels corner, const Bitmap& bitmap) {
    const SDL_Rect target{corner.x, corner.y, bitmap.size().x, bitmap.size().y};
    if (SDL_UpdateTexture(&texture, &target, bitmap.data(), target.w * sizeof(Rgba)) != 0) sdl::fail("fill a texture");
}

} // namespace

SDL_BlendMode TextureCache::blending() {
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return premultiplied;
}

void TextureCache::beginFrame() {
    while (bytes() > budget_) {
        const Page& oldest = *std::ranges::min_element(pages_, {}, &Page::lastUsed);
        if (oldest.lastUsed == frame_) break; // All that is left is on the screen.
        drop(oldest);
    }
    ++frame_;
}

std::size_t TextureCache::bytes() const {
    std::size_t total = 0;
    for (const Page& page : pages_) total += sizeof(Rgba) * page.size.x * page.size.y;
    return total;
}

TextureCache::Region TextureCache::store(const Raster& raster) {
    ++rastersMade_;
    const Pixels size = raster.bitmap.size();
    // The empty region stays in the map, so an empty raster is not made again for the same key.
    if (size.x == 0 || size.y == 0) return {};

    // Two clear pixels all round: the region takes in one, and filtering reaches into the other.
    constexpr int margin = 2;
    const Bitmap padded = raster.bitmap.part(Pixels(-margin), size + 2 * margin);
    // The scale mode belongs to a whole texture, so an unsmoothed raster cannot share one.
    const bool shares = raster.smooth && size.x <= largestShared && size.y <= largestShared;
    const Pixels corner = shares ? reserve(padded.size()) : Pixels(0);
    // Reserving may open another page, so openPage_ is read only afterwards.
    Page& page = shares ? *openPage_ : addPage(padded.size());
    if (!raster.smooth) SDL_SetTextureScaleMode(page.texture.get(), SDL_ScaleModeNearest);
    upload(*page.texture, corner, padded);

    const Vec2 pixel = raster.area.size() / Vec2(size);
    // A raster 10 pixels wide at corner 0 is padded to 14, and its region spans texels 1 to 13.
    const Vec2 topLeft = Vec2(corner + margin - 1) / Vec2(page.size);
    const Vec2 bottomRight = Vec2(corner + margin + size + 1) / Vec2(page.size);
    // Filtering mixes the outermost opaque pixels with those beyond them.
    const Rect opaque = raster.bitmap.opaquePart();
    // Bitmap rows run downwards while the area's y runs upwards, so y is measured from the top and
    // negated.
    const auto inArea = [&](Vec2 at) {
        return Vec2(raster.area.min.x, raster.area.max.y) + at * Vec2(pixel.x, -pixel.y);
    };
    const Rect opaqueArea =
        opaque.size().x > 2 && opaque.size().y > 2
            ? Rect{inArea({opaque.min.x + 1, opaque.max.y - 1}), inArea({opaque.max.x - 1, opaque.min.y + 1})}
            : Rect{};
    return {&page,
            {raster.area.min - pixel, raster.area.max + pixel},
            {topLeft.x, bottomRight.y},
            {bottomRight.x, topLeft.y},
            opaqueArea};
}

TextureCache::Page& TextureCache::addPage(Pixels size) {
    auto texture =
        sdl::own(SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                 "make a texture");
    SDL_SetTextureBlendMode(texture.get(), blending());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // A list keeps its elements in place, so the Page pointers in regions_ and openPage_ hold
    // until that page is dropped.
    return pages_.emplace_back(Page{std::move(texture), size, frame_});
}

void TextureCache::openSharedPage() {
    openPage_ = &addPage(Pixels(sharedPageSize));
    shelves_ = {{{0, 0}, shelfStep}}; // The first takes the smallest rasters.
}

Pixels TextureCache::reserve(Pixels size) {
    if (!openPage_) openSharedPage();
    // Rounding up lets rasters of similar height share a shelf: 13 becomes 16.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.next.x + size.x <= sharedPageSize) {
            return std::exchange(shelf.next, shelf.next + Pixels(size.x, 0));
        }
    }
    const auto freeFrom = [&] { return shelves_.back().next.y + shelves_.back().height; };
    if (freeFrom() + height > sharedPageSize) openSharedPage();
    // Asked again, since a new page starts with fresh shelves.
    const int top = freeFrom();
    shelves_.push_back({{size.x, top}, height});
    return {0, top};
}

void TextureCache::drop(const Page& page) {
    if (&page == openPage_) openPage_ = nullptr;
    // Forgetting the regions makes the next find rasterise them again instead of following a
    // dangling pointer.
    std::erase_if(regions_, [&](const auto& entry) { return entry.second.page == &page; });
    pages_.remove_if([&](const Page& other) { return &other == &page; });
}

} // namespace pinvale
