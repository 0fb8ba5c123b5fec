#pragma once

#include <span>

#include "platform/render/DrawList.h"
#include "platform/render/Fonts.h"

namespace pinvale {

class Sprite;
struct PictureSource;

/// Turns what a Drawable shows into triangles. Edges are smoothed by a fringe one real pixel wide, and rasters are
/// made for the pixels that they cover. Coordinates are those of the object being drawn.
class Painter {
public:
    struct RibbonPoint {
        Vec2 position; ///< In the world, not the object.
        float width;
        Color color;
    };

    Painter(DrawList& list, TextureCache& textures) : list_(list), textures_(textures) {}

    /// Prepares for one drawable. `view` leads from the world to the window's pixels, in which `clip` is given.
    void place(const Affine& view, const Affine& objectToWorld, float alpha, const Rect& clip);

    bool isVisible(const Rect& area) const;

    /// Keeps only what lies in all of `planes`, for the rest of this drawable.
    void cut(std::span<const HalfPlane> planes);

    /// `border` is as Image::border.
    void sprite(const Sprite& sprite, float border = 0);
    /// The same over another rectangle than its own.
    void sprite(const Sprite& sprite, Vec2 center, Vec2 extent, float border);
    /// Whether `sprite`, drawn whole without a border, paints every pixel of the clip opaquely, so that nothing drawn
    /// before it can show there. False when it cannot tell.
    bool hides(const Sprite& sprite);
    void glyph(const fonts::Glyph& glyph, Vec2 pen, float em, Color color);
    /// Three corners for each triangle.
    void triangles(std::span<const Vec2> corners, Color color);
    void ribbon(std::span<const RibbonPoint> points);

private:
    using Vertex = DrawList::Vertex;

    /// A rectangle as it lies in the window: `frame` leads there from its own axes, measured in pixels.
    struct Box {
        Affine frame;
        Vec2 half;

        Affine unitSquare() const { return {frame.xAxis * 2.0f * half.x, frame.yAxis * 2.0f * half.y, frame.origin}; }
    };

    /// A point of an outline in a Box's axes, and the way out from it.
    struct EdgePoint {
        Vec2 position;
        Vec2 normal;
    };

    struct MeshEdge {
        Vec2 from;
        Vec2 to;
        Vec2 opposite;
    };

    Color faded(Color color) const { return color.withAlpha(clamp01(color.a) * alpha_); }
    Box boxOf(const Sprite& sprite, Vec2 center, Vec2 extent) const;
    const TextureCache::Region& raster(const PictureSource& source, const Box& box, float border);

    /// Whether a rectangle is drawn with its corners on whole pixels, and so without a smooth edge.
    static bool snaps(const Box& box, float radius);
    static Vec2 onPixelGrid(Vec2 point) {
        // The nudge sends two edges at the same half pixel the same way, whatever their rounding errors.
        return glm::floor(point + 0.51f);
    }
    void rectangle(Box box, float radius, Color top, Color bottom);
    void ellipse(const Box& box, float thickness, Color color);
    template <class ColorAt>
    void fillOutline(const Box& box, ColorAt colorAt);
    void placeGlyph(const fonts::Glyph& glyph, Affine emToWindow, Color color);
    void nineSlice(const Box& box, Vec2 border, const TextureCache::Region& region, Color color);
    void quad(const Affine& toWindow, const Rect& area, const TextureCache::Region& region, const Rect& part,
              Color color);
    /// The band between two rows of vertices of equal length.
    void strip(std::span<const Vertex> one, std::span<const Vertex> other);

    DrawList& list_;
    TextureCache& textures_;
    Affine view_;
    Affine toWindow_;
    float alpha_ = 1;
    Rect clip_;

    // Kept between calls, so that a steady frame allocates nothing.
    std::vector<EdgePoint> outline_;
    std::array<std::vector<Vertex>, 4> rows_;
    std::vector<MeshEdge> edges_;
    std::vector<HalfPlane> planes_;
};

/// The upright rectangle around the image of `area`.
Rect boundsOf(const Affine& transform, const Rect& area);

} // namespace pinvale
