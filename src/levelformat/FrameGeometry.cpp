/*
 * Works out where the walls of both kinds of frame lie, and what an exit leaves of them. The
 * classic sides come from fixed half-sizes; a custom frame is traced from a list of points, in
 * which a repeated point breaks the line. `traceOutline` and `segmentCount` share the test
 * `joinsPrevious`, so the count agrees with the segments made. Corners are added as each line
 * turns, and afterwards wherever vertices coincide.
 */
#include "levelformat/FrameGeometry.h"

namespace pinvale {
namespace {

// `segments` holds indices into `Outline::segments`, which stay right while that vector grows. A
// vertex has at most two: the one that ends at it and the one that starts from it.
struct Vertex {
    Vec2 position;
    std::vector<std::size_t> segments;
};

bool endsLine(std::span<const Vec2> points, std::size_t i) {
    return i > 0 && samePlace(points[i], points[i - 1]);
}

// For the points A, B, B, C, D this holds at the second and the last only, giving the segments AB
// and CD. C starts a new line because the point before it ended one.
bool joinsPrevious(std::span<const Vec2> points, std::size_t i) {
    return i > 0 && !endsLine(points, i) && !endsLine(points, i - 1);
}

void addClosingCorners(Outline& outline, const std::vector<Vertex>& vertices) {
    for (auto later = vertices.begin(); later != vertices.end(); ++later) {
        for (auto earlier = vertices.begin(); earlier != later; ++earlier) {
            // In a closed square A, B, C, D, A the last vertex meets the first, and the one
            // segment at each makes the missing fourth corner.
            if (!samePlace(later->position, earlier->position)) continue;
            if (std::ssize(outline.corners) >= mostCorners) return;
            for (const std::size_t first : later->segments) {
                for (const std::size_t second : earlier->segments) {
                    outline.corners.push_back(
                        cornerTriangle(later->position, outline.segments[first], outline.segments[second]));
                }
            }
        }
    }
}

} // namespace

WallSpan classicSide(ExitSide side) {
    // These are the field's half-sizes plus `wallHalfThickness`, so that neighbouring sides
    // overlap at the corners.
    constexpr float tall = 4.1f;
    constexpr float wide = 2.1f;
    const Vec2 middle = classicExitPoint(side, 0);
    switch (side) {
    case ExitSide::Left:
        return {middle, 90, tall};
    case ExitSide::Bottom:
        return {middle, 180, wide};
    case ExitSide::Top:
        return {middle, 0, wide};
    default:
        return {middle, -90, tall};
    }
}

Vec2 classicExitPoint(ExitSide side, float position) {
    switch (side) {
    case ExitSide::Left:
        return {-fieldHalfSize.x, position};
    case ExitSide::Bottom:
        return {position, -fieldHalfSize.y};
    case ExitSide::Top:
        return {position, fieldHalfSize.y};
    default:
        return {fieldHalfSize.x, position};
    }
}

ExitSide sideAtAngle(float angle) {
    for (const ExitSide side : {ExitSide::Left, ExitSide::Bottom, ExitSide::Top}) {
        // Both angles are wrapped, so that one direction written in two ways, such as 90 and 450,
        // compares equal.
        if (wrapDegrees(classicSide(side).angle) == wrapDegrees(angle)) return side;
    }
    return ExitSide::Right;
}

bool isHorizontal(float angle) {
    return wrapDegrees(angle) == 0 || wrapDegrees(angle) == 180;
}

// A top exit at x = 0.5 with half-length 0.5 leaves -2 to 0 and 1 to 2, that is, centers -1 and
// 1.5 with half-lengths 1 and 0.5. The exit must lie within the side, or a half-length turns
// negative.
std::array<WallSpan, 2> cutClassicSide(const WallSpan& exit) {
    const int axis = isHorizontal(exit.angle) ? 0 : 1;
    const float reach = fieldHalfSize[axis];
    const auto piece = [&](float from, float to) {
        WallSpan wall{exit.center, exit.angle, (to - from) / 2};
        wall.center[axis] = (from + to) / 2;
        return wall;
    };
    return {piece(-reach, exit.center[axis] - exit.halfLength), piece(exit.center[axis] + exit.halfLength, reach)};
}

// Each piece runs from the segment's end to the exit's end on the same hand, so the exit must lie
// on the segment and share its angle. With half-length 3 and an exit of half-length 0.5 at offset
// 1, the pieces span -3 to 0.5 and 1.5 to 3.
std::array<WallSpan, 2> cutSegment(const WallSpan& segment, const WallSpan& exit) {
    const auto piece = [&](float hand) {
        const Vec2 outer = segment.at(hand * segment.halfLength);
        const Vec2 inner = exit.at(hand * exit.halfLength);
        return WallSpan{(outer + inner) / 2.0f, segment.angle, glm::distance(outer, inner) / 2};
    };
    return {piece(-1), piece(1)};
}

bool samePlace(Vec2 a, Vec2 b) {
    // This compares the squared distance, so points less than 0.00001 apart count as one.
    return glm::dot(a - b, a - b) < 1e-10f;
}

WallSpan segmentBetween(Vec2 from, Vec2 to) {
    return {(from + to) / 2.0f, angleOf(from - to), glm::distance(from, to) / 2};
}

std::array<Vec2, 3> cornerTriangle(Vec2 joint, const WallSpan& first, const WallSpan& second) {
    Vec2 offFirst = rotated(normalized(joint - first.center), 90) * wallHalfThickness;
    Vec2 offSecond = rotated(normalized(second.center - joint), 90) * wallHalfThickness;
    // Both offsets point to the same side of the path through the joint. If the first one leads
    // towards the second wall, that is the inner side, and both are flipped. For walls centered at
    // (-1, 0) and (0, 1) with the joint at the origin, the triangle's outer points are (0, -0.1)
    // and (0.1, 0).
    if (glm::distance(joint + offFirst, second.center) < glm::distance(joint, second.center)) {
        offFirst = -offFirst;
        offSecond = -offSecond;
    }
    return {joint + offFirst, joint, joint + offSecond};
}

Outline traceOutline(std::span<const Vec2> points) {
    Outline outline;
    std::vector<Vertex> vertices;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (endsLine(points, i)) continue;
        Vertex vertex{points[i]};
        if (joinsPrevious(points, i)) {
            // The reference must not be used after the `push_back` below, which may move the
            // vertices.
            Vertex& previous = vertices.back();
            const WallSpan segment = segmentBetween(previous.position, vertex.position);
            // The first vertex of a line has no segment yet, and so no corner. Otherwise the last
            // segment made is the one that ends at `previous`.
            if (!previous.segments.empty()) {
                outline.corners.push_back(cornerTriangle(previous.position, outline.segments.back(), segment));
            }
            previous.segments.push_back(outline.segments.size());
            vertex.segments.push_back(outline.segments.size());
            outline.segments.push_back(segment);
        }
        vertices.push_back(std::move(vertex));
    }
    addClosingCorners(outline, vertices);
    return outline;
}

int segmentCount(std::span<const Vec2> points) {
    int count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) count += joinsPrevious(points, i);
    return count;
}

} // namespace pinvale
