#pragma once

#include <memory>
#include <vector>

#include "platform/core/Current.h"
#include "platform/physics/Collider.h"

namespace pinvale {

class Simulation;

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// The 2D physics of the scene. Only running colliders and bodies take part. Queries see this moment's poses without
/// a step, and include triggers.
class Physics : public Current<Physics> {
public:
    static constexpr Vec2 defaultGravity{0, -9.81f};

    Physics();
    ~Physics();

    Vec2 gravity = defaultGravity;

    /// The colliders under a world point: nearest z first, then oldest first.
    Refs<Collider> collidersAt(Vec2 point) const;
    /// The first of those, if any.
    Ref<Collider> colliderAt(Vec2 point) const;
    /// What a ray meets within `distance`, in the order met. A collider around the origin is met at distance 0.
    std::vector<RayHit> castRay(Vec2 origin, Vec2 direction, float distance) const;

    /// For the engine: takes in what code changed, simulates stepSeconds, moves the objects and delivers contacts.
    void step();

private:
    friend class Body;
    friend class Collider;

    std::unique_ptr<Simulation> simulation_;
};

inline Physics& physics() {
    return Physics::current();
}

} // namespace pinvale
