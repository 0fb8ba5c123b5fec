#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>

#include "platform/physics/Physics.h"

namespace pinvale {

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// False for what is not a number, or so far out that Box2D's arithmetic would break down.
inline bool isWithinReach(Vec2 v) {
    constexpr float reach = 1e5f;
    return std::abs(v.x) < reach && std::abs(v.y) < reach;
}

/// A collider's outline with its pose and scale worked in. Polygons have no skin, so they collide where they are drawn.
class Shape {
public:
    Shape() = default;
    /// In world coordinates.
    explicit Shape(const Collider& collider) : Shape(collider, collider.object()->transform()) {}
    Shape(const Collider& collider, const Affine& transform);

    /// False when it has no area. Such a shape meets nothing; it is only a point.
    bool exists() const { return exists_; }
    const Rect& bounds() const { return bounds_; }

    bool contains(Vec2 point) const;
    Vec2 nearestPoint(Vec2 point) const;
    bool overlaps(const Shape& other) const;
    /// The hit has no collider yet. `direction` is a unit vector.
    std::optional<RayHit> castRay(Vec2 origin, Vec2 direction, float distance) const;

    /// The same shape moved by `offset`.
    Shape shifted(Vec2 offset) const;
    /// Equal but for rounding.
    bool resembles(const Shape& other) const;
    /// A fixture of this shape, and otherwise as `definition` says.
    b2Fixture* attachTo(b2Body& body, b2FixtureDef definition) const;
    /// Overwrites a fixture's shape of the same kind, which keeps the fixture's contacts.
    void copyTo(b2Fixture& fixture) const;

private:
    void makeCircle(Vec2 center, float radius);
    void makePolygon(const Collider::Outline& outline, const Affine& transform);
    void makeEllipse(Vec2 halfAxes, const Affine& transform);

    /// Of a polygon or an ellipse, counter-clockwise.
    std::span<const b2Vec2> corners() const;
    b2DistanceProxy proxy() const;
    bool meets(const b2RayCastInput& ray, b2RayCastOutput& hit) const;

    b2CircleShape circle_;
    b2PolygonShape polygon_;
    std::vector<b2Vec2> curve_; ///< An ellipse has more corners than a polygon may, and becomes a chain.
    Rect bounds_;
    bool isCircle_ = true;
    bool exists_ = false;
};

} // namespace pinvale
