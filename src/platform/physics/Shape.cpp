/*
 * Places a collider's outline in the world as Box2D geometry: a circle, a polygon, or for an
 * ellipse a loop of 128 corners in curve_. Methods pick the kind by isCircle_ and then by whether
 * curve_ is empty. Corners run counterclockwise whatever the input order or mirroring, and the
 * side tests depend on it. A shape that is too small or out of reach has exists_ false, and the
 * queries then find nothing to hit.
 */
#include "platform/physics/Shape.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_edge_shape.h>

namespace pinvale {
namespace {

// In square world units. For a circle the limit is a radius of about 0.00056.
constexpr float smallestArea = 1e-6f;
constexpr int ellipseCorners = 128;

// Shapes already hold world coordinates, so Box2D's queries get a transform that changes nothing.
const b2Transform identity(b2Vec2(0, 0), b2Rot(0));

Vec2 nearestOnSegment(Vec2 a, Vec2 b, Vec2 point) {
    const Vec2 along = b - a;
    // The projection gives the share of the way from a to b: for (0, 0), (4, 0) and the point (1,
    // 3) it is 4 / 16 = 0.25. The two ends must differ, or this divides by zero.
    return blend(a, b, glm::dot(point - a, along) / glm::dot(along, along));
}

/// Lays the loop through `corners` over a chain that has as many, ghost vertices included.
void reshapeLoop(b2ChainShape& chain, std::span<const b2Vec2> corners) {
    std::ranges::copy(corners, chain.m_vertices);
    // Box2D stores a loop of n corners as n + 1 vertices, the first one repeated at the end. The
    // ghosts are the neighbours of that seam: the last corner before it and the second after it.
    chain.m_vertices[corners.size()] = corners.front();
    chain.m_prevVertex = corners.back();
    chain.m_nextVertex = corners[1];
    chain.m_radius = 0;
}

} // namespace

Shape::Shape(const Collider& collider, const Affine& transform) {
    const Collider::Outline outline = collider.outline();
    // The offset goes through the whole transform, so it turns and scales with the object.
    const Affine placed{transform.xAxis, transform.yAxis, transform.point(collider.offset)};
    // makeEllipse() grows the bounds from this point, which works because it is the ellipse's
    // centre. The other two kinds set the bounds afresh.
    bounds_ = {placed.origin, placed.origin};
    if (outline.cornerCount > 0) {
        makePolygon(outline, placed);
    } else if (outline.halfAxes != Vec2(0)) {
        makeEllipse(outline.halfAxes, placed);
    } else {
        // A scale of (-2, 3) multiplies the radius by 3. If either axis is 0 the radius becomes 0,
        // and the circle does not exist.
        const Vec2 scale = glm::abs(Vec2(collider.object()->worldScale()));
        makeCircle(placed.origin, scale.x == 0 || scale.y == 0 ? 0 : outline.radius * std::max(scale.x, scale.y));
    }
    exists_ = exists_ && isWithinReach(bounds_.min) && isWithinReach(bounds_.max);
}

void Shape::makeCircle(Vec2 center, float radius) {
    circle_.m_p = toBox2d(center);
    circle_.m_radius = radius;
    bounds_ = Rect::around(center, Vec2(2 * radius));
    // The sign is tested separately, as squaring would hide a negative radius.
    exists_ = radius > 0 && pi * radius * radius > smallestArea;
}

void Shape::makePolygon(const Collider::Outline& outline, const Affine& transform) {
    const int count = outline.cornerCount;
    Vec2 corners[Collider::Outline::maxCorners];
    for (int i = 0; i < count; ++i) corners[i] = transform.point(outline.corners[i]);

    float area = 0;
    // Sums signed triangles fanned out from the first corner. (0, 0), (0, 2), (2, 0) gives -4 / 2
    // = -2: clockwise, so the corners are reversed. A mirroring transform flips the sign in the
    // same way.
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
        // Walks the original outline backwards when the corners were reversed. With three corners,
        // i = 0 gives from = 2 and to = (2 + 2) % 3 = 1, matching the first side of the reversed
        // polygon.
        const int to = (from + (area < 0 ? count - 1 : 1)) % count;
        const Vec2 edge = glm::normalize(transform.vector(outline.corners[to] - outline.corners[from]));
        polygon_.m_vertices[i] = toBox2d(corners[i]);
        // A quarter turn to the right, which points outward on a counterclockwise loop: the bottom
        // side (1, 0) gets the normal (0, -1).
        polygon_.m_normals[i] = {edge.y, -edge.x};
        bounds_ = {glm::min(bounds_.min, corners[i]), glm::max(bounds_.max, corners[i])};
    }
    polygon_.m_centroid = toBox2d(bounds_.center());
}

void Shape::makeEllipse(Vec2 halfAxes, const Affine& transform) {
    // Negative when the transform mirrors. copysign below then runs the angles backwards, so the
    // corners still go counterclockwise in the world. Without mirroring the first lies at 360 ×
    // 0.5 / 128, about 1.4 degrees.
    const float area = pi * halfAxes.x * halfAxes.y * cross(transform.xAxis, transform.yAxis);
    isCircle_ = false;
    exists_ = std::abs(area) > smallestArea;
    for (int i = 0; i < ellipseCorners; ++i) {
        // Half a step round, so that a ball that comes along an axis meets a side squarely.
        const float angle = std::copysign(360.0f, area) * (static_cast<float>(i) + 0.5f) / ellipseCorners;
        const Vec2 corner = transform.point(direction(angle) * halfAxes);
        curve_.push_back(toBox2d(corner));
        bounds_ = {glm::min(bounds_.min, corner), glm::max(bounds_.max, corner)};
    }
}

// The span points into this shape and must not outlive it. A circle has no corners, so callers
// branch on isCircle_ first.
std::span<const b2Vec2> Shape::corners() const {
    if (curve_.empty()) return {polygon_.m_vertices, static_cast<std::size_t>(polygon_.m_count)};
    return curve_;
}

// The proxy keeps a pointer to this shape's points rather than a copy, so the shape must outlive
// it.
b2DistanceProxy Shape::proxy() const {
    b2DistanceProxy result;
    if (isCircle_) {
        result.Set(&circle_, 0);
    } else {
        result.Set(corners().data(), static_cast<int>(corners().size()), 0);
    }
    return result;
}

bool Shape::contains(Vec2 point) const {
    if (!exists_) return false;
    if (isCircle_) return circle_.TestPoint(identity, toBox2d(point));
    if (curve_.empty()) return polygon_.TestPoint(identity, toBox2d(point));

    // Starting from the last corner makes the closing side the first one tested. The point must
    // lie to the left of each side or on it, so the edge counts as inside.
    b2Vec2 from = curve_.back();
    return std::ranges::all_of(curve_, [&](b2Vec2 to) {
        const bool isOnInnerSide = b2Cross(to - from, toBox2d(point) - from) >= 0;
        from = to;
        return isOnInnerSide;
    });
}

Vec2 Shape::nearestPoint(Vec2 point) const {
    if (!exists_) return bounds_.center();
    if (contains(point)) return point;
    // The point is known to be outside by now, so one radius from the centre towards it ends on
    // the rim: centre (0, 0), radius 2 and point (5, 0) give (2, 0).
    if (isCircle_) return moveTowards(fromBox2d(circle_.m_p), point, circle_.m_radius);

    const std::span<const b2Vec2> loop = corners();
    Vec2 nearest = fromBox2d(loop[0]);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2 candidate = nearestOnSegment(fromBox2d(loop[i]), fromBox2d(loop[(i + 1) % loop.size()]), point);
        if (glm::distance(candidate, point) < glm::distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

bool Shape::overlaps(const Shape& other) const {
    // Comparing the bounds is cheap and spares most distant pairs the distance query.
    if (!exists_ || !other.exists_ || !bounds_.overlaps(other.bounds_)) return false;
    const b2DistanceInput query{proxy(), other.proxy(), identity, identity, true};
    // b2Distance reads the cache too; a count of zero makes it start afresh.
    b2SimplexCache cache{};
    b2DistanceOutput gap;
    b2Distance(&gap, &cache, &query);
    // Overlapping shapes have distance 0. The small margin lets shapes that just touch count
    // despite rounding.
    return gap.distance < 10 * b2_epsilon;
}

std::optional<RayHit> Shape::castRay(Vec2 origin, Vec2 direction, float distance) const {
    // Box2D's own casts do not report a shape around the origin, so this is settled first:
    // distance 0, with the normal facing back along the ray.
    if (contains(origin)) return RayHit{{}, origin, -direction, 0};
    // Written as a negation so that NaN is turned away along with zero and negative distances.
    if (!exists_ || !(distance > 0)) return std::nullopt;

    b2RayCastOutput hit;
    // Box2D measures a hit in fractions of the ray's first-to-second-point length. That length is
    // 1 here, so the fraction is the distance: a hit at 4 along (1, 0) lies at origin + (4, 0).
    const b2RayCastInput ray{toBox2d(origin), toBox2d(origin + direction), distance};
    if (!meets(ray, hit)) return std::nullopt;
    return RayHit{{}, origin + direction * hit.fraction, fromBox2d(hit.normal), hit.fraction};
}

bool Shape::meets(const b2RayCastInput& ray, b2RayCastOutput& hit) const {
    if (isCircle_) return circle_.RayCast(&hit, ray, identity, 0);
    if (curve_.empty()) return polygon_.RayCast(&hit, ray, identity, 0);

    // Each side is met from outside only, so the first found is the only one.
    b2EdgeShape side;
    // A one-sided edge ignores rays coming from its left, which is the inside of a
    // counterclockwise loop.
    side.m_oneSided = true;
    for (std::size_t i = 0; i < curve_.size(); ++i) {
        side.m_vertex1 = curve_[i];
        side.m_vertex2 = curve_[(i + 1) % curve_.size()];
        if (side.RayCast(&hit, ray, identity, 0)) return true;
    }
    return false;
}

Shape Shape::shifted(Vec2 offset) const {
    // Normals, radius and exists_ carry over unchanged, since a shift alters none of the shape's
    // proportions.
    Shape moved = *this;
    const b2Vec2 by = toBox2d(offset);
    moved.circle_.m_p += by;
    for (int i = 0; i < polygon_.m_count; ++i) moved.polygon_.m_vertices[i] += by;
    moved.polygon_.m_centroid += by;
    for (b2Vec2& corner : moved.curve_) corner += by;
    moved.bounds_ = {bounds_.min + offset, bounds_.max + offset};
    return moved;
}

bool Shape::resembles(const Shape& other) const {
    constexpr float rounding = 1e-5f;
    // Compares squares to save the root: points 0.000005 apart give 2.5e-11, below the limit of
    // 1e-10.
    const auto near = [](b2Vec2 a, b2Vec2 b) { return b2DistanceSquared(a, b) < rounding * rounding; };
    if (isCircle_) return near(circle_.m_p, other.circle_.m_p) && circle_.m_radius == other.circle_.m_radius;
    // Different corner counts compare as unequal, so a polygon never resembles an ellipse's loop.
    return std::ranges::equal(corners(), other.corners(), near);
}

b2Fixture* Shape::attachTo(b2Body& body, b2FixtureDef definition) const {
    b2ChainShape chain;
    if (isCircle_) {
        definition.shape = &circle_;
    } else if (curve_.empty()) {
        definition.shape = &polygon_;
    } else {
        // Box2D refuses to make a chain with short sides, though it collides with one; so this starts out large.
        b2Vec2 spacious[ellipseCorners];
        for (int i = 0; i < ellipseCorners; ++i) spacious[i].Set(static_cast<float>(i), 0);
        chain.CreateLoop(spacious, ellipseCorners);
        definition.shape = &chain;
    }
    // CreateFixture clones the shape, so the local chain may go out of scope and this Shape need
    // not outlive the fixture.
    b2Fixture* fixture = body.CreateFixture(&definition);
    // Replaces the roomy temporary loop in the clone with the real corners.
    if (!curve_.empty()) copyTo(*fixture);
    return fixture;
}

// The fixture must already hold the same kind of shape, as the casts are unchecked, and a chain
// must have as many corners as curve_.
void Shape::copyTo(b2Fixture& fixture) const {
    b2Shape& target = *fixture.GetShape();
    if (isCircle_) {
        static_cast<b2CircleShape&>(target) = circle_;
    } else if (curve_.empty()) {
        static_cast<b2PolygonShape&>(target) = polygon_;
    } else {
        // A chain owns its vertex array on the heap, so the corners are overwritten in place
        // instead of assigning the whole shape.
        reshapeLoop(static_cast<b2ChainShape&>(target), curve_);
    }

    // Setting the pose is what makes Box2D look at the shape's bounds again.
    b2Body& body = *fixture.GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

} // namespace pinvale
