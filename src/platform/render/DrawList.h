#pragma once

#include <span>
#include <vector>

#include "platform/render/TextureCache.h"

namespace pinvale {

/// The side of a line to which its normal points.
struct HalfPlane {
    Vec2 point;
    Vec2 normal;        ///< Of length 1.
    bool smooth = true; ///< False for a line along which two cuts meet.
};

/// The triangles of one frame, in the window's pixels from the top left. Neighbours that share a texture and a clip
/// go to the graphics card as one batch. Plain colour goes without a texture, which the rasteriser fills far faster
/// than it samples one.
class DrawList {
public:
    struct Vertex {
        Vec2 position{0};
        Color color;
        Vec2 texel{0};
    };

    void clear();
    void setClip(const Rect& clip);
    /// Keeps only what lies in all of `planes`, until the next call.
    void setCut(std::span<const HalfPlane> planes) { cut_.assign(planes.begin(), planes.end()); }

    /// Adds a convex polygon. Without a page it is plain colour.
    void add(std::span<const Vertex> polygon, const TextureCache::Page* page = nullptr);

    void submit(SDL_Renderer& renderer) const;
    int batchCount() const { return static_cast<int>(batches_.size()); }

    /// The same triangles in the same batches, which on the same texture pages make the same picture.
    bool operator==(const DrawList& other) const;

private:
    struct Batch {
        const TextureCache::Page* page; ///< Null for plain colour.
        SDL_Rect clip;
        int firstVertex;
        int firstIndex;
    };

    void selectBatch(const TextureCache::Page* page);
    void addCut(std::span<const Vertex> polygon, std::span<const HalfPlane> planes);
    void append(std::span<const Vertex> polygon);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<HalfPlane> cut_;
    SDL_Rect clip_{};
};

} // namespace pinvale
