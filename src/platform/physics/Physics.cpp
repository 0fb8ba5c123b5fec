/*
 * Answers point and ray queries by testing every collider that the simulation lists, and passes
 * each step on to it with the current gravity. Results are sorted with the serial as the last key,
 * so equal depths still give a fixed order.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Simulation.h"

namespace pinvale {

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

// Defined here, where Simulation is a complete type, as unique_ptr needs that to delete it.
Physics::~Physics() = default;

Refs<Collider> Physics::collidersAt(Vec2 point) const {
    Refs<Collider> found;
    for (Collider* collider : simulation_->colliders()) {
        if (collider->contains(point)) found.push_back(collider);
    }
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) {
        return std::pair(collider->object()->position().z, collider->serial());
    });
    return found;
}

Ref<Collider> Physics::colliderAt(Vec2 point) const {
    const Refs<Collider> found = collidersAt(point);
    return found.empty() ? nullptr : found.front();
}

std::vector<RayHit> Physics::castRay(Vec2 origin, Vec2 direction, float distance) const {
    // Shape::castRay() measures distance in lengths of this vector, so it needs length 1.
    const Vec2 heading = normalized(direction);
    std::vector<RayHit> hits;
    for (Collider* collider : simulation_->colliders()) {
        if (std::optional<RayHit> hit = Shape(*collider).castRay(origin, heading, distance)) {
            // Shape leaves the collider empty. It must be filled in before the sort, which reads
            // it.
            hit->collider = collider;
            hits.push_back(*hit);
        }
    }
    std::ranges::sort(hits, {}, [](const RayHit& hit) {
        return std::tuple(hit.distance, hit.collider->object()->position().z, hit.collider->serial());
    });
    return hits;
}

void Physics::step() {
    simulation_->step(gravity);
}

} // namespace pinvale
