#include "platform/physics/Shape.h"

namespace pinvale {
namespace {

constexpr float smallestArea = 1e-6f;

const b2Transform identity(b2Vec2(0, 0), b2Rot(0));

Vec2 nearestOnSegment(Vec2 a, Vec2 b, Vec2 point) {
    const Vec2 along = b - a;
    return blend(a, b, glm::dot(point - a, along) / glm::dot(along, along));
}

} // namespace

Shape::Shape(const Collider& collider, const Affine& transform) {
    const Collider::Outline outline = collider.outline();
    const Affine placed{transform.xAxis, transform.yAxis, transform.point(collider.offset)};
    bounds_ = {placed.origin, placed.origin};
    if (outline.cornerCount > 0) {
        makePolygon(outline, placed);
    } else {
        const Vec2 scale = glm::abs(Vec2(collider.object()->worldScale()));
        makeCircle(placed.origin, scale.x == 0 || scale.y == 0 ? 0 : outline.radius * std::max(scale.x, scale.y));
    }
    exists_ = exists_ && isWithinReach(bounds_.min) && isWithinReach(bounds_.max);
}

void Shape::makeCircle(Vec2 center, float radius) {
    circle_.m_p = toBox2d(center);
    circle_.m_radius = radius;
    bounds_ = Rect::around(center, Vec2(2 * radius));
    exists_ = radius > 0 && pi * radius * radius > smallestArea;
}

void Shape::makePolygon(const Collider::Outline& outline, const Affine& transform) {
    const int count = outline.cornerCount;
    Vec2 corners[Collider::Outline::maxCorners];
    for (int i = 0; i < count; ++i) corners[i] = transform.point(outline.corners[i]);

    float area = 0;
    for (int i = 2; i < count; ++i) area += cross(corners[i - 1] - corners[0], corners[i] - corners[0]) / 2;
    if (area < 0) std::reverse(corners, corners + count);

    isCircle_ = false;
    exists_ = std::abs(area) > smallestArea;
    bounds_ = {corners[0], corners[0]};
    polygon_.m_count = count;
    polygon_.m_radius = 0;
    for (int i = 0; i < count; ++i) {
        // Normals come from the unshifted edge, so that they do not depend on where the wall stands.
        const int from = area < 0 ? count - 1 - i : i;
        const int to = (from + (area < 0 ? count - 1 : 1)) % count;
        const Vec2 edge = glm::normalize(transform.vector(outline.corners[to] - outline.corners[from]));
        polygon_.m_vertices[i] = toBox2d(corners[i]);
        polygon_.m_normals[i] = {edge.y, -edge.x};
        bounds_ = {glm::min(bounds_.min, corners[i]), glm::max(bounds_.max, corners[i])};
    }
    polygon_.m_centroid = toBox2d(bounds_.center());
}

const b2Shape& Shape::box2d() const {
    if (isCircle_) return circle_;
    return polygon_;
}

bool Shape::contains(Vec2 point) const {
    return exists_ && box2d().TestPoint(identity, toBox2d(point));
}

Vec2 Shape::nearestPoint(Vec2 point) const {
    if (!exists_) return bounds_.center();
    if (contains(point)) return point;
    if (isCircle_) return moveTowards(fromBox2d(circle_.m_p), point, circle_.m_radius);

    Vec2 nearest = fromBox2d(polygon_.m_vertices[0]);
    for (int i = 0; i < polygon_.m_count; ++i) {
        const Vec2 candidate = nearestOnSegment(fromBox2d(polygon_.m_vertices[i]),
                                                fromBox2d(polygon_.m_vertices[(i + 1) % polygon_.m_count]), point);
        if (glm::distance(candidate, point) < glm::distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

bool Shape::overlaps(const Shape& other) const {
    return exists_ && other.exists_ && bounds_.overlaps(other.bounds_) &&
           b2TestOverlap(&box2d(), 0, &other.box2d(), 0, identity, identity);
}

std::optional<RayHit> Shape::castRay(Vec2 origin, Vec2 direction, float distance) const {
    if (contains(origin)) return RayHit{{}, origin, -direction, 0};
    if (!exists_ || !(distance > 0)) return std::nullopt;

    b2RayCastOutput hit;
    const b2RayCastInput ray{toBox2d(origin), toBox2d(origin + direction), distance};
    if (!box2d().RayCast(&hit, ray, identity, 0)) return std::nullopt;
    return RayHit{{}, origin + direction * hit.fraction, fromBox2d(hit.normal), hit.fraction};
}

bool Shape::resembles(const Shape& other) const {
    constexpr float rounding = 1e-5f;
    const auto near = [](b2Vec2 a, b2Vec2 b) { return b2DistanceSquared(a, b) < rounding * rounding; };
    if (isCircle_) return near(circle_.m_p, other.circle_.m_p) && circle_.m_radius == other.circle_.m_radius;
    return std::equal(polygon_.m_vertices, polygon_.m_vertices + polygon_.m_count, other.polygon_.m_vertices, near);
}

void Shape::copyTo(b2Shape& target) const {
    if (isCircle_) {
        static_cast<b2CircleShape&>(target) = circle_;
    } else {
        static_cast<b2PolygonShape&>(target) = polygon_;
    }
}

} // namespace pinvale
