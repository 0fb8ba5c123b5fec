/*
 * Turns local poses into world poses and back. Setters store only local values and mark the
 * subtree stale; the next read computes the world pose, ancestors first, and caches it. World
 * setters convert their value through the parent's pose and then use the local setters, so that
 * invalidation stays in one place.
 */
#include "platform/scene/Object.h"

namespace pinvale {
namespace {

/// Scales, turns about z, then flattens the turns about x and y onto the screen.
Affine localTransform(Vec3 position, Vec3 angles, Vec3 scale) {
    const Vec2 axis = direction(angles.z);
    const Vec2 squash = angles.x == 0 && angles.y == 0 ? Vec2(1) : Vec2(direction(angles.y).x, direction(angles.x).x);
    // The squash acts on screen x and y after the turn about z: 60 degrees about y halves the
    // width on screen.
    return {axis * scale.x * squash, Vec2(-axis.y, axis.x) * scale.y * squash, position};
}

} // namespace

void Object::setLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    invalidatePose();
}

void Object::setLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    invalidatePose();
}

void Object::setLocalAngles(Vec3 angles) {
    angles = {wrapDegrees(angles.x), wrapDegrees(angles.y), wrapDegrees(angles.z)};
    // Compared after wrapping, so 370 over a stored 10 changes nothing.
    if (angles == localAngles_) return;
    localAngles_ = angles;
    invalidatePose();
}

void Object::setPosition(Vec3 position) {
    setPosition(Vec2(position));
    setZ(position.z);
}

void Object::setPosition(Vec2 position) {
    setLocalPosition(parent_ ? parent_->transform().inversePoint(position) : position);
}

void Object::setZ(float z) {
    setLocalPosition(Vec3(localPosition_.x, localPosition_.y, parent_ ? z - parent_->worldPose().z : z));
}

void Object::setAngle(float angle) {
    // Under a parent at 350, asking for 10 gives -340, which is stored as 20.
    setLocalAngle(parent_ ? angle - parent_->angle() : angle);
}

void Object::restoreWorldPose(const WorldPose& pose) {
    setPosition(Vec3(pose.transform.origin, pose.z));
    setAngle(pose.angle);
    const Vec3 inherited = parent_->worldScale();
    Vec3 scale = localScale_;
    for (int axis = 0; axis < 3; ++axis) {
        // A wanted 6 under an inherited 3 becomes a local 2. An inherited 0 cannot be divided out,
        // so that axis keeps its local scale.
        if (inherited[axis] != 0) scale[axis] = pose.scale[axis] / inherited[axis];
    }
    setLocalScale(scale);
}

void Object::computeWorldPose() const {
    static const WorldPose origin;
    const WorldPose& outer = parent_ ? parent_->worldPose() : origin;
    worldPose_ = {outer.transform * localTransform(localPosition_, localAngles_, localScale_),
                  outer.z + localPosition_.z, wrapDegrees(outer.angle + localAngles_.z), outer.scale * localScale_,
                  worldPose_.version + 1};
    poseStale_ = false;
}

// A stale object has only stale descendants, so the walk can stop at one.
void Object::invalidatePose() {
    // computeWorldPose() refreshes the ancestors first, which keeps a fresh object from sitting
    // below a stale one.
    if (std::exchange(poseStale_, true)) return;
    for (Object* node : children_) node->invalidatePose();
}

} // namespace pinvale
