/*
 * Keeps the pairs of colliders that ignore each other, and describes each kind's outline for Shape
 * to place in the world. The geometric queries build a fresh Shape on each call, so they follow
 * the current pose without a physics step.
 */
#include "platform/physics/Collider.h"

#include <stdexcept>

#include "platform/physics/Simulation.h"

namespace pinvale {

// `other` must not be empty, as it is dereferenced at once. Both lists are updated, because
// isIgnoring() wants each to name the other.
void Collider::setIgnoring(Ref<Collider> other, bool ignore) {
    if (isIgnoring(*other) == ignore) return;
    const auto update = [ignore](Refs<Collider>& ignored, Ref<Collider> partner) {
        // Drops empty entries and the partner itself before adding it, so a one-sided entry
        // inherited by a copy does not become a duplicate.
        std::erase_if(ignored, [&](const Ref<Collider>& entry) { return !entry || entry == partner; });
        if (ignore) ignored.push_back(partner);
    };
    update(ignored_, other);
    update(other->ignored_, this);
}

bool Collider::isIgnoring(const Collider& other) const {
    const auto lists = [](const Collider& a, const Collider& b) {
        return std::ranges::any_of(a.ignored_, [&](const Ref<Collider>& entry) { return entry == &b; });
    };
    // A copy of a collider inherits its list, but is on nobody else's.
    return lists(*this, other) && lists(other, *this);
}

Rect Collider::bounds() const {
    return Shape(*this).bounds();
}

bool Collider::contains(Vec2 point) const {
    return Shape(*this).contains(point);
}

Vec2 Collider::nearestPoint(Vec2 point) const {
    return Shape(*this).nearestPoint(point);
}

void Collider::onEnable() {
    physics().simulation_->add(*this);
}

void Collider::onDisable() {
    if (Physics::exists()) physics().simulation_->remove(*this);
}

Collider::Outline CircleCollider::outline() const {
    return {.radius = radius};
}

Collider::Outline BoxCollider::outline() const {
    const Vec2 half = size / 2.0f;
    // Counterclockwise from the bottom left. hasOutline() compares the third corner, so it must
    // stay `half`: (2, 1) for a size of (4, 2).
    return {.corners = {{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}}, .cornerCount = 4};
}

PolygonCollider::PolygonCollider(std::vector<Vec2> corners) {
    // This has to precede the copy, since the outline's array holds only maxCorners.
    if (corners.size() < 3 || corners.size() > Outline::maxCorners) {
        throw std::invalid_argument("a polygon collider has three to eight corners");
    }
    std::ranges::copy(corners, outline_.corners);
    outline_.cornerCount = static_cast<int>(corners.size());
}

} // namespace pinvale
