#pragma once

#include <algorithm>
#include <vector>

#include "platform/physics/Body.h"

namespace pinvale {

/// A shape in its object's coordinates that follows the object's pose and scale. Without a Body above it, it is a wall
/// that code may move by pose. Switch it with setEnabled; switching off a touching collider sends its end at once. A
/// size or scale of zero means no shape.
class Collider : public Component {
public:
    Vec2 offset{0};
    float friction = 0.4f; ///< A contact uses the geometric mean of the two.
    float restitution = 0; ///< A contact uses the larger of the two.

    bool isTrigger() const { return trigger_; }
    /// A change inside an overlap sends a begin of the new kind at the next step, and no end.
    void setTrigger(bool trigger) { trigger_ = trigger; }

    /// The body that carries it, if any.
    Ref<Body> body() const { return object()->getAbove<Body>(); }

    /// Lets the two pass through each other unnoticed. Cheap when nothing changes; survives switching either off.
    void setIgnoring(Ref<Collider> other, bool ignore);
    bool isIgnoring(const Collider& other) const;

    // In world coordinates, from this moment's pose.
    Rect bounds() const;
    bool contains(Vec2 point) const;
    /// `point` itself when it lies inside.
    Vec2 nearestPoint(Vec2 point) const;

    void onEnable() override;
    void onDisable() override;

protected:
    /// A circle (no corners), an ellipse or a convex polygon, in the object's coordinates and before the offset.
    struct Outline {
        static constexpr int maxCorners = 8;
        Vec2 corners[maxCorners]{};
        int cornerCount = 0;
        float radius = 0;
        Vec2 halfAxes{0}; ///< Of an ellipse.

        /// Unused corners do not count.
        bool operator==(const Outline& other) const {
            return cornerCount == other.cornerCount && radius == other.radius && halfAxes == other.halfAxes &&
                   std::equal(corners, corners + cornerCount, other.corners);
        }
    };

    Collider() = default;

    virtual Outline outline() const = 0;
    /// Whether outline() would give `outline`, which it gave before; cheaper for a box, which is checked every step.
    virtual bool hasOutline(const Outline& outline) const { return this->outline() == outline; }

private:
    friend class Simulation;
    friend class Shape;

    bool trigger_ = false;
    Refs<Collider> ignored_;
    std::size_t simulationIndex_ = 0;
};

/// Its radius follows the larger of its object's two scales.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 1) : radius(radius) {}

    float radius;

private:
    Outline outline() const override;
};

/// Collides exactly where a sprite of the same size is drawn.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(2)) : size(size) {}

    Vec2 size;

private:
    Outline outline() const override;
    bool hasOutline(const Outline& outline) const override { return outline.corners[2] == size / 2.0f; }
};

/// Fills a sprite of the same size, and stretches with its object. For walls only: it gives a body no mass.
class EllipseCollider : public Collider {
public:
    explicit EllipseCollider(Vec2 size = Vec2(2)) : size(size) {}

    Vec2 size;

private:
    Outline outline() const override { return {.halfAxes = size / 2.0f}; }
};

class PolygonCollider : public Collider {
public:
    /// Three to eight corners of a convex polygon, in order.
    explicit PolygonCollider(std::vector<Vec2> corners);

private:
    Outline outline() const override { return outline_; }

    Outline outline_;
};

} // namespace pinvale
