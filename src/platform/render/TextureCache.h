#pragma once

#include <list>
#include <map>

#include "platform/render/Bitmap.h"
#include "platform/render/Sdl.h"
#include "platform/scene/Guard.h"

namespace pinvale {

/// Keeps rasters on the graphics card. Small ones share pages, so that a screen takes few batches; beyond a budget,
/// the pages that have gone unused for longest are dropped.
class TextureCache {
public:
    struct Page {
        sdl::Owned<SDL_Texture> texture;
        Pixels size;
        std::int64_t lastUsed = 0;
    };

    /// Where a raster lies. Both rectangles include a clear margin, which smooths its edges.
    struct Region {
        Page* page = nullptr; ///< Null when there is nothing to draw.
        Rect area;            ///< As Raster::area.
        Vec2 bottomLeft{0};   ///< The texture coordinates of `area.min`.
        Vec2 topRight{0};
        /// Where every pixel drawn is fully opaque; empty when some of the raster lets through what lies behind.
        Rect opaqueArea;

        Vec2 texelAt(Vec2 point) const { return glm::mix(bottomLeft, topRight, (point - area.min) / area.size()); }
    };

    struct Key {
        std::uint64_t subject;
        int width;
        int height;

        auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr): it sees the 0 of `<=>`.
    };

    static constexpr int sharedPageSize = 1024;

    /// How rasters and plain colour are laid over what is drawn: colours come with their alpha multiplied in.
    static SDL_BlendMode blending();

    /// `budget` is in bytes.
    TextureCache(SDL_Renderer& renderer, std::size_t budget) : renderer_(renderer), budget_(budget) {}

    /// The region of `key`, made from `rasterise()` when absent. It holds until the next beginFrame. A raster that
    /// fails is reported once and left out.
    template <class Rasterise>
    const Region& find(const Key& key, Rasterise&& rasterise) {
        const auto [entry, isNew] = regions_.try_emplace(key);
        Region& region = entry->second;
        if (isNew) guarded("a picture", [&] { region = store(rasterise()); });
        if (region.page) region.page->lastUsed = frame_;
        return region;
    }

    void beginFrame();

    std::size_t bytes() const;
    std::int64_t rastersMade() const { return rastersMade_; }

private:
    /// A row of rasters of about one height on the open page.
    struct Shelf {
        Pixels next;
        int height;
    };

    Region store(const Raster& raster);
    Page& addPage(Pixels size);
    void openSharedPage();
    Pixels reserve(Pixels size);
    void drop(const Page& page);

    SDL_Renderer& renderer_;
    std::size_t budget_;
    std::map<Key, Region> regions_;
    std::list<Page> pages_;
    Page* openPage_ = nullptr;
    std::vector<Shelf> shelves_;
    std::int64_t frame_ = 0;
    std::int64_t rastersMade_ = 0;
};

} // namespace pinvale
