#include <tuple>

#include "platform/render/Painter.h"

namespace pinvale {
namespace {

/// An edge fades from this far inside to this far outside, in pixels.
constexpr float fringe = 0.5f;

/// An upright rectangle this many pixels thick is set on the pixel grid, so that neighbours meet without a seam.
constexpr float thinnestSnapped = 3;

constexpr int stepsPerQuarter = 64;

Vec2 circleStep(int step) {
    static const auto directions = [] {
        std::array<Vec2, std::size_t{4} * stepsPerQuarter> table{};
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = direction(90.0f * i / stepsPerQuarter);
        return table;
    }();
    return directions[step % directions.size()];
}

/// How many steps a chord may span and stay within a tenth of a pixel of its circle.
int strideFor(float radius) {
    int chords = 1;
    while (chords < stepsPerQuarter && chords * chords < 3 * radius) chords *= 2;
    return stepsPerQuarter / chords;
}

/// What is thinner than a pixel is drawn a pixel thick, and fainter by as much.
float coverage(float thickness) {
    return clamp01(thickness);
}

Color scaledAlpha(Color color, float factor) {
    return color.withAlpha(color.a * factor);
}

Vec2 leftOf(Vec2 along) {
    return normalized(Vec2(-along.y, along.x));
}

} // namespace

template <class ColorAt>
void Painter::fillOutline(const Box& box, ColorAt colorAt) {
    auto& inner = rows_[0];
    auto& outer = rows_[1];
    inner.clear();
    outer.clear();
    for (const auto& [position, normal] : outline_) {
        const Color color = colorAt(position);
        inner.push_back({box.frame.point(position - normal * fringe), color});
        outer.push_back({box.frame.point(position + normal * fringe), color.withAlpha(0)});
    }
    // The outline ends where it began.
    list_.add(std::span(inner).first(inner.size() - 1));
    strip(inner, outer);
}

void Painter::strip(std::span<const Vertex> one, std::span<const Vertex> other) {
    for (std::size_t i = 1; i < one.size(); ++i) list_.add(std::array{one[i - 1], one[i], other[i], other[i - 1]});
}

bool Painter::snaps(const Box& box, float radius) {
    const bool isUpright = box.frame.xAxis.x == 0 || box.frame.xAxis.y == 0;
    return radius <= 0 && isUpright && 2 * std::min(box.half.x, box.half.y) >= thinnestSnapped;
}

void Painter::rectangle(Box box, float radius, Color top, Color bottom) {
    if (snaps(box, radius)) {
        const auto corner = [&](Vec2 which, Color color) {
            return Vertex{onPixelGrid(box.frame.point(box.half * which)), color};
        };
        return list_.add(
            std::array{corner({-1, -1}, bottom), corner({1, -1}, bottom), corner({1, 1}, top), corner({-1, 1}, top)});
    }

    const float faintness = coverage(2 * box.half.x) * coverage(2 * box.half.y);
    box.half = glm::max(box.half, fringe);
    radius = clampTo(radius, fringe, std::min(box.half.x, box.half.y));

    outline_.clear();
    const int stride = strideFor(radius);
    constexpr std::array<Vec2, 4> corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= stepsPerQuarter; step += stride) {
            const Vec2 normal = circleStep(quarter * stepsPerQuarter + step);
            outline_.push_back({corners[quarter] * (box.half - radius) + normal * radius, normal});
        }
    }
    outline_.push_back(outline_.front());
    fillOutline(box, [&](Vec2 at) {
        return scaledAlpha(blend(bottom, top, fractionBetween(-box.half.y, box.half.y, at.y)), faintness);
    });
}

void Painter::ellipse(const Box& box, float thickness, Color color) {
    const Vec2 half = glm::max(box.half, fringe);
    outline_.clear();
    const int stride = strideFor(std::max(half.x, half.y));
    for (int step = 0; step <= 4 * stepsPerQuarter; step += stride) {
        outline_.push_back({circleStep(step) * half, glm::normalize(circleStep(step) / half)});
    }
    if (thickness >= 1) {
        color = scaledAlpha(color, coverage(2 * box.half.x) * coverage(2 * box.half.y));
        return fillOutline(box, [&](Vec2) { return color; });
    }

    for (auto& row : rows_) row.clear();
    for (const auto& [position, normal] : outline_) {
        const Vec2 hole = position * (1 - thickness);
        const float width = glm::dot(position - hole, normal);
        const Color solid = scaledAlpha(color, coverage(width));
        const Vec2 inset = normal * std::min(fringe, width / 2);
        rows_[0].push_back({box.frame.point(position - inset + normal), color.withAlpha(0)});
        rows_[1].push_back({box.frame.point(position - inset), solid});
        rows_[2].push_back({box.frame.point(hole + inset), solid});
        rows_[3].push_back({box.frame.point(hole + inset - normal), color.withAlpha(0)});
    }
    for (std::size_t i = 1; i < rows_.size(); ++i) strip(rows_[i - 1], rows_[i]);
}

void Painter::triangles(std::span<const Vec2> corners, Color color) {
    if (corners.empty()) return;
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    if (!isVisible(bounds)) return;

    color = faded(color);
    edges_.clear();
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        const std::array at{toWindow_.point(corners[0]), toWindow_.point(corners[1]), toWindow_.point(corners[2])};
        if (cross(at[1] - at[0], at[2] - at[0]) == 0) continue;
        list_.add(std::array{Vertex{at[0], color}, Vertex{at[1], color}, Vertex{at[2], color}});
        for (int i = 0; i < 3; ++i) {
            MeshEdge& edge = edges_.emplace_back(MeshEdge{at[i], at[(i + 1) % 3], at[(i + 2) % 3]});
            if (std::tie(edge.to.x, edge.to.y) < std::tie(edge.from.x, edge.from.y)) std::swap(edge.from, edge.to);
        }
    }

    // An edge that no second triangle shares is on the outside.
    const auto ends = [](const MeshEdge& edge) { return std::tuple(edge.from.x, edge.from.y, edge.to.x, edge.to.y); };
    std::ranges::sort(edges_, {}, ends);
    for (const MeshEdge& edge : edges_) {
        const auto [first, last] = std::equal_range(edges_.begin(), edges_.end(), edge,
                                                    [&](const auto& a, const auto& b) { return ends(a) < ends(b); });
        if (last - first > 1) continue;
        Vec2 out = leftOf(edge.to - edge.from) * (2 * fringe);
        if (glm::dot(out, edge.opposite - edge.from) > 0) out = -out;
        const Color clear = color.withAlpha(0);
        list_.add(std::array{Vertex{edge.from, color}, Vertex{edge.to, color}, Vertex{edge.to + out, clear},
                             Vertex{edge.from + out, clear}});
    }
}

void Painter::ribbon(std::span<const RibbonPoint> points) {
    const float pixelsPerUnit = glm::length(view_.xAxis);
    for (auto& row : rows_) row.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 at = view_.point(points[i].position);
        const Vec2 before = view_.point(points[i > 0 ? i - 1 : i].position);
        const Vec2 after = view_.point(points[std::min(i + 1, points.size() - 1)].position);
        const Vec2 side = leftOf(normalized(at - before) + normalized(after - at));

        const float width = points[i].width * pixelsPerUnit;
        const float solidHalf = std::max(width / 2 - fringe, 0.0f);
        const Color solid = scaledAlpha(faded(points[i].color), coverage(width));
        rows_[0].push_back({at + side * (solidHalf + 2 * fringe), solid.withAlpha(0)});
        rows_[1].push_back({at + side * solidHalf, solid});
        rows_[2].push_back({at - side * solidHalf, solid});
        rows_[3].push_back({at - side * (solidHalf + 2 * fringe), solid.withAlpha(0)});
    }
    for (std::size_t i = 1; i < rows_.size(); ++i) strip(rows_[i - 1], rows_[i]);
}

} // namespace pinvale
