#include "platform/render/Painter.h"

#include "platform/render/PictureSource.h"
#include "platform/render/Sprite.h"

namespace pinvale {
namespace {

/// Up to this many pixels to the em, glyphs are rasterised at their exact height and set on the pixel grid.
constexpr float largestCrispEm = 64;
constexpr int largestEm = 1024;

/// Keeps glyphs apart from picture ids in the cache.
constexpr std::uint64_t glyphSubjects = std::uint64_t{1} << 63;

Vec2 axisLengths(const Affine& transform) {
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

} // namespace

Rect boundsOf(const Affine& transform, const Rect& area) {
    const Vec2 size = glm::abs(transform.xAxis * area.size().x) + glm::abs(transform.yAxis * area.size().y);
    return Rect::around(transform.point(area.center()), size);
}

void Painter::place(const Affine& view, const Affine& objectToWorld, float alpha, const Rect& clip) {
    view_ = view;
    toWindow_ = view * objectToWorld;
    alpha_ = alpha;
    clip_ = clip;
    list_.setClip(clip);
    list_.setCut({});
}

bool Painter::isVisible(const Rect& area) const {
    return cross(toWindow_.xAxis, toWindow_.yAxis) != 0 && boundsOf(toWindow_, area).overlaps(clip_);
}

void Painter::cut(std::span<const HalfPlane> planes) {
    planes_.clear();
    for (const HalfPlane& plane : planes) {
        const Vec2 along = normalized(toWindow_.vector({-plane.normal.y, plane.normal.x}));
        const Vec2 normal(along.y, -along.x);
        const bool mirrored = glm::dot(normal, toWindow_.vector(plane.normal)) < 0;
        planes_.push_back({toWindow_.point(plane.point), mirrored ? -normal : normal, plane.smooth});
    }
    list_.setCut(planes_);
}

void Painter::sprite(const Sprite& sprite, float border) {
    this->sprite(sprite, sprite.offset, sprite.size, border);
}

Painter::Box Painter::boxOf(const Sprite& sprite, Vec2 center, Vec2 extent) const {
    const Vec2 scale = axisLengths(toWindow_);
    const Vec2 facing = glm::sign(extent) * Vec2(sprite.flipX ? -1 : 1, sprite.flipY ? -1 : 1) / scale;
    return {{toWindow_.xAxis * facing.x, toWindow_.yAxis * facing.y, toWindow_.point(center)},
            glm::abs(extent) * scale / 2.0f};
}

const TextureCache::Region& Painter::raster(const PictureSource& source, const Box& box, float border) {
    const Pixels size = source.rasterSize(border > 0 ? 3 * border * axisLengths(toWindow_) : 2.0f * box.half);
    return textures_.find({source.id, size.x, size.y}, [&] { return source.rasterise(size); });
}

void Painter::sprite(const Sprite& sprite, Vec2 center, Vec2 extent, float border) {
    const Color color = faded(sprite.color);
    if (extent.x == 0 || extent.y == 0 || !isVisible(Rect::around(center, extent))) return;

    const Vec2 scale = axisLengths(toWindow_);
    const Box box = boxOf(sprite, center, extent);
    const float radius = sprite.cornerRadius * std::min(scale.x, scale.y);

    const PictureSource* const source = sprite.picture.source().get();
    if (!source) {
        rectangle(box, radius, color, color);
    } else if (const auto* gradient = std::get_if<PictureSource::Gradient>(&source->content)) {
        rectangle(box, radius, gradient->top * color, gradient->bottom * color);
    } else if (const auto* ring = std::get_if<PictureSource::Ring>(&source->content)) {
        ellipse(box, ring->thickness, color);
    } else if (const auto* icon = std::get_if<fonts::Glyph>(&source->content)) {
        placeGlyph(*icon, box.unitSquare() * Affine{.origin = {-0.5f, fonts::iconDescent - 0.5f}}, color);
    } else {
        const auto& region = raster(*source, box, border);
        if (!region.page) return;
        if (border > 0) return nineSlice(box, border * scale, region, color);
        quad(box.unitSquare(), region.area, region, region.area, color);
    }
}

bool Painter::hides(const Sprite& sprite) {
    if (faded(sprite.color).a < 1 || sprite.cornerRadius > 0 || sprite.size.x == 0 || sprite.size.y == 0) return false;
    const Box box = boxOf(sprite, sprite.offset, sprite.size);
    const Affine& frame = box.frame;
    if ((frame.xAxis.y != 0 || frame.yAxis.x != 0) && (frame.xAxis.x != 0 || frame.yAxis.y != 0)) return false;

    // As the draw list rounds it.
    const Rect clip{glm::round(clip_.min), glm::round(clip_.max)};
    const auto coversClip = [&](const Rect& area) {
        return glm::all(glm::lessThanEqual(area.min, clip.min)) && glm::all(glm::greaterThanEqual(area.max, clip.max));
    };
    if (!coversClip(boundsOf(box.unitSquare(), Rect::around(Vec2(0), Vec2(1))))) return false;

    Rect covered;
    const PictureSource* const source = sprite.picture.source().get();
    const auto* const gradient = source ? std::get_if<PictureSource::Gradient>(&source->content) : nullptr;
    if (!source || gradient) {
        if (gradient && std::min(gradient->top.a, gradient->bottom.a) < 1) return false;
        if (!snaps(box, 0)) return false;
        const Vec2 one = onPixelGrid(frame.point(-box.half));
        const Vec2 other = onPixelGrid(frame.point(box.half));
        covered = {glm::min(one, other), glm::max(one, other)};
    } else if (std::holds_alternative<PictureSource::Art>(source->content) ||
               std::holds_alternative<Bitmap>(source->content)) {
        const Rect& opaque = raster(*source, box, 0).opaqueArea;
        if (opaque.size().x <= 0 || opaque.size().y <= 0) return false;
        covered = boundsOf(box.unitSquare(), opaque);
    } else {
        return false;
    }
    return coversClip(covered);
}

void Painter::glyph(const fonts::Glyph& glyph, Vec2 pen, float em, Color color) {
    if (glyph.character == U' ' || !isVisible({pen - em / 2, pen + em * 1.5f})) return;
    placeGlyph(glyph, toWindow_ * Affine{{em, 0}, {0, em}, pen}, faded(color));
}

void Painter::placeGlyph(const fonts::Glyph& glyph, Affine emToWindow, Color color) {
    const Vec2 em = axisLengths(emToWindow);
    const bool isUpright = emToWindow.xAxis.y == 0 && emToWindow.yAxis.x == 0;

    Pixels size(sizeBucket(em.x, largestEm), sizeBucket(em.y, largestEm));
    if (isUpright && em.y >= 1 && em.y <= largestCrispEm && std::abs(em.x - em.y) < 1) {
        // Rows fall on whole pixels. Twice the columns let it stand between pixels, so that spacing stays even.
        const float height = std::round(em.y);
        size = Pixels(2 * height, height);
        emToWindow.yAxis *= height / em.y;
        emToWindow.origin.y = std::round(emToWindow.origin.y);
    }
    const std::uint64_t subject = glyphSubjects | static_cast<std::uint64_t>(glyph.face) << 32 | glyph.character;
    const auto& region = textures_.find({subject, size.x, size.y}, [&] { return fonts::rasterise(glyph, size); });
    if (region.page) quad(emToWindow, region.area, region, region.area, color);
}

void Painter::nineSlice(const Box& box, Vec2 border, const TextureCache::Region& region, Color color) {
    const Vec2 inner = glm::max(box.half - border, 0.0f);
    const std::array<Vec2, 4> lines{-box.half, -inner, inner, box.half};
    const auto third = [](int column, int row) { return Vec2(column, row) / 3.0f - 0.5f; };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            quad(box.frame, {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}}, region,
                 {third(column, row), third(column + 1, row + 1)}, color);
        }
    }
}

void Painter::quad(const Affine& toWindow, const Rect& area, const TextureCache::Region& region, const Rect& part,
                   Color color) {
    const auto corner = [&](Vec2 which) {
        return Vertex{toWindow.point(glm::mix(area.min, area.max, which)), color,
                      region.texelAt(glm::mix(part.min, part.max, which))};
    };
    list_.add(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, region.page);
}

} // namespace pinvale
