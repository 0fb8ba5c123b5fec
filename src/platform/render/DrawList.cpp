/*
 * Collects convex polygons as indexed triangles, grouped into batches, and later hands them to SDL
 * in the order they came. Each polygon first selects a batch, is then cut by the current
 * half-planes one after another, and what is left is split into triangles. The clip and the cut
 * apply to polygons added after they are set, and clearing the list leaves both in place.
 */
#include "platform/render/DrawList.h"

#include <cstring>

namespace pinvale {
namespace {

using Vertex = DrawList::Vertex;

/// What is left of a triangle after a few cuts.
struct Piece {
    // One cut adds at most one corner to a convex polygon, so a triangle has room for 13 cuts. A
    // smooth plane can take two of them.
    std::array<Vertex, 16> corners;
    std::size_t count = 0;

    // Points into this piece, so it must not outlive it. A temporary piece lasts until the call
    // that takes its view returns.
    std::span<Vertex> view() { return {corners.data(), count}; }
    void add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

// The signed distance in pixels, positive on the side that is kept, provided the normal has length
// 1.
float depthIn(const HalfPlane& plane, Vec2 point) {
    return glm::dot(point - plane.point, plane.normal);
}

/// The part of `polygon` where `excess`, which must be linear, is not negative.
template <class Excess>
Piece keep(std::span<const Vertex> polygon, Excess excess) {
    Piece piece;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float atFrom = excess(from.position);
        const float atTo = excess(to.position);
        if (atFrom >= 0) piece.add(from);
        if ((atFrom >= 0) == (atTo >= 0)) continue;
        // The signs differ here, so the divisor is not zero. With 3 at one end and -1 at the
        // other, t is 3 / 4.
        const float t = atFrom / (atFrom - atTo);
        piece.add(
            {blend(from.position, to.position, t), blend(from.color, to.color, t), blend(from.texel, to.texel, t)});
    }
    return piece;
}

} // namespace

// Comparing bytes can tell 0 from -0, which at worst costs one needless redraw.
bool DrawList::operator==(const DrawList& other) const {
    const auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return std::memcmp(&a, &b, sizeof(SDL_Vertex)) == 0;
    };
    const auto sameBatch = [](const Batch& a, const Batch& b) {
        return a.page == b.page && SDL_RectEquals(&a.clip, &b.clip) && a.firstVertex == b.firstVertex &&
               a.firstIndex == b.firstIndex;
    };
    return indices_ == other.indices_ && std::ranges::equal(batches_, other.batches_, sameBatch) &&
           std::ranges::equal(vertices_, other.vertices_, sameVertex);
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void DrawList::setClip(const Rect& clip) {
    // Rounds both corners rather than the size, so that clips sharing an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21, where a rounded size would end at 20.
    const Pixels corner = glm::round(clip.min);
    const Pixels size = Pixels(glm::round(clip.max)) - corner;
    clip_ = {corner.x, corner.y, size.x, size.y};
}

void DrawList::add(std::span<const Vertex> polygon, const TextureCache::Page* page) {
    // Comes before the cut because append() counts from the last batch. If the cut leaves nothing,
    // the batch stays empty and submit() skips it.
    selectBatch(page);
    if (cut_.empty()) return append(polygon);
    for (std::size_t i = 2; i < polygon.size(); ++i) addCut(std::array{polygon[0], polygon[i - 1], polygon[i]}, cut_);
}

void DrawList::selectBatch(const TextureCache::Page* page) {
    // Looks at the last batch alone, as joining an earlier one would change what is drawn over
    // what.
    if (!batches_.empty() && batches_.back().page == page && SDL_RectEquals(&batches_.back().clip, &clip_)) return;
    batches_.push_back({page, clip_, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())});
}

void DrawList::addCut(std::span<const Vertex> polygon, std::span<const HalfPlane> planes) {
    if (polygon.size() < 3) return;
    if (planes.empty()) return append(polygon);

    const HalfPlane& plane = planes.front();
    // A smooth edge fades over one pixel, half on each side of the line. The part deeper than that
    // keeps its colour.
    const float fade = plane.smooth ? 0.5f : 0;
    addCut(keep(polygon, [&](Vec2 at) { return depthIn(plane, at) - fade; }).view(), planes.subspan(1));
    if (!plane.smooth) return;

    Piece rim = keep(polygon, [&](Vec2 at) { return fade - depthIn(plane, at); });
    rim = keep(rim.view(), [&](Vec2 at) { return depthIn(plane, at) + fade; });
    // At depth 0.25 the alpha is multiplied by 0.75. Changing alpha alone is enough, since
    // append() premultiplies afterwards.
    for (Vertex& corner : rim.view()) corner.color.a *= depthIn(plane, corner.position) + fade;
    addCut(rim.view(), planes.subspan(1));
}

void DrawList::append(std::span<const Vertex> polygon) {
    // Indices count from the batch's first vertex, because submit() passes that vertex as the
    // start of the array.
    const int first = static_cast<int>(vertices_.size()) - batches_.back().firstVertex;
    for (const auto& [position, color, texel] : polygon) {
        const Rgba bytes = Rgba::premultiplied(color);
        vertices_.push_back({{position.x, position.y}, {bytes.r, bytes.g, bytes.b, bytes.a}, {texel.x, texel.y}});
    }
    const auto triangle = [&](int a, int b, int c) {
        for (const int corner : {a, b, c}) indices_.push_back(first + corner);
    };
    if (polygon.size() <= 4) {
        for (int i = 2; i < std::ssize(polygon); ++i) triangle(0, i - 1, i);
        return;
    }
    // Across from side to side: a fan from one corner of a rounded shape would be slivers, which take the rasteriser
    // far longer than their area.
    for (int low = 0, high = static_cast<int>(polygon.size()) - 1; high - low >= 2; --high) {
        // Six corners give the triangles 0 1 5, 1 4 5, 1 2 4 and 2 3 4.
        triangle(low, low + 1, high);
        if (++low < high - 1) triangle(low, high - 1, high);
    }
}

void DrawList::submit(SDL_Renderer& renderer) const {
    // Applies to the batches without a texture; a textured one uses the blend mode of its texture.
    SDL_SetRenderDrawBlendMode(&renderer, TextureCache::blending());
    for (auto batch = batches_.begin(); batch != batches_.end(); ++batch) {
        const bool isLast = batch + 1 == batches_.end();
        // A batch stores only where it starts, so it ends where the next one starts or, for the
        // last, where the list ends.
        const int vertexCount =
            (isLast ? static_cast<int>(vertices_.size()) : batch[1].firstVertex) - batch->firstVertex;
        const int indexCount = (isLast ? static_cast<int>(indices_.size()) : batch[1].firstIndex) - batch->firstIndex;
        if (indexCount == 0 || SDL_RectEmpty(&batch->clip)) continue;
        SDL_RenderSetClipRect(&renderer, &batch->clip);
        SDL_RenderGeometry(&renderer, batch->page ? batch->page->texture.get() : nullptr,
                           &vertices_[batch->firstVertex], vertexCount, &indices_[batch->firstIndex], indexCount);
    }
    SDL_RenderSetClipRect(&renderer, nullptr);
}

} // namespace pinvale
