/*
 * Edits the two kinds of path an object can have: keyframes in movementPointsV2, which hold a
 * pose, and plain places in movementPoints. Places are relative to the object's parent, and
 * mapPlaces is the one route by which the object and both paths are moved together. Moving to
 * another parent, shifting, measuring and fitting into the field all build on it. Edits to the
 * plain points also tell levelCreator, so that its handles follow the list.
 */
#include "editor/placableObject.h"

#include "levelcode/levelCreator.h"

namespace pinvale {
namespace {

// Both mode counters run through 0, 1 and 2, then return to 0.
constexpr int modeCount = 3;

} // namespace

// A negative index appends. Otherwise the point goes in front of the one at `index`, which may be
// at most the current size.
void placableObject::addMovementPointV2(const MovementPointV2& point, int index) {
    movementPointsV2.insert(index < 0 ? movementPointsV2.end() : movementPointsV2.begin() + index, point);
}

void placableObject::setPositionToStartV2() {
    if (!movementPointsV2.empty()) takePoseOfKeyframe(0);
}

// An index outside the list throws through at(), whereas storePoseInKeyframe ignores one past the
// end.
void placableObject::takePoseOfKeyframe(int index) {
    const MovementPointV2& keyframe = movementPointsV2.at(index);
    object()->setLocalPosition(Vec2(keyframe.newPosition));
    object()->setLocalAngles({0, 0, keyframe.newRotation});
    totalRot = keyframe.GetTotalRot();
    remeberScale();
    scaleOwner()->remeberScale();
    SetStartScale(keyframe.newScale.x, keyframe.newScale.y);
}

// Leaves out the first keyframe. An empty list needs the offset 0, because a subspan that starts
// past the end is undefined. The span looks into the vector itself, so it must not be kept across
// an insertion or removal.
std::span<MovementPointV2> placableObject::laterKeyframes() {
    return std::span(movementPointsV2).subspan(movementPointsV2.empty() ? 0 : 1);
}

// Writes the current pose over an existing keyframe and never adds one. `index` must not be
// negative, as only the upper end is checked.
void placableObject::storePoseInKeyframe(int index) {
    if (index >= std::ssize(movementPointsV2)) return;
    MovementPointV2& keyframe = movementPointsV2[index];
    keyframe.newPosition = Vec3(Vec2(object()->localPosition()), 0);
    keyframe.setTotalRot(totalRot);
    keyframe.newScale = {totalChangeX, totalChangeY, 1};
}

// Every result is written back with z set to 0, so `map` must return the place unchanged where
// only reading is meant, as in pathBounds.
void placableObject::mapPlaces(const std::function<Vec2(Vec2)>& map) {
    object()->setLocalPosition(map(object()->localPosition()));
    for (MovementPointV2& keyframe : movementPointsV2) keyframe.newPosition = Vec3(map(keyframe.newPosition), 0);
    for (MovementPointAllAxis& point : movementPoints) point.position = Vec3(map(point.position), 0);
}

void placableObject::moveUnder(Ref<Object> parent) {
    const Object& before = *object()->parent();
    // Goes from the old parent's space to the world and on into the new parent's. This has to
    // happen while the old parent is still at hand as `before`.
    mapPlaces([&](Vec2 place) { return parent->transform().inversePoint(before.transform().point(place)); });

    // The same turn is added to the object, its running total and every keyframe, so the whole
    // path makes up for the difference between the two parents' angles.
    const float turn = shortestTurn(parent->angle(), before.angle());
    totalRot += turn;
    object()->setLocalAngle(object()->localAngle() + turn);
    for (MovementPointV2& keyframe : movementPointsV2) keyframe.setTotalRot(keyframe.GetTotalRot() + turn);

    // The local pose has already been converted above, so the parent change must leave it as it
    // is; converting again would displace the object.
    object()->setParent(parent, Keep::LocalPose);
    keepInField();
}

void placableObject::shift(Vec2 move) {
    mapPlaces([move](Vec2 place) { return place + move; });
}

Rect placableObject::pathBounds() {
    // Starts at the object's own place, so an object without a path still gets valid bounds of
    // zero size.
    Rect bounds{object()->localPosition(), object()->localPosition()};
    mapPlaces([&bounds](Vec2 place) {
        bounds = {glm::min(bounds.min, place), glm::max(bounds.max, place)};
        return place;
    });
    return bounds;
}

bool placableObject::keepInField() {
    constexpr float rounding = 1e-4f;
    const Rect bounds = pathBounds();
    // Worked out for each axis. With a half size of 5, a path from 3 to 7 gets 0 + (5 - 7) = -2
    // and lands on 1 to 5, its shape unchanged. One from -6 to 8 gets 1 - 3 = -2, and the clamp
    // then cuts -8 to 6 down to -5 to 5.
    const Vec2 move = glm::max(-fieldHalfSize - bounds.min, 0.0f) + glm::min(fieldHalfSize - bounds.max, 0.0f);
    // A path that a turned group has made wider than the field is cut off.
    mapPlaces([move](Vec2 place) { return glm::clamp(place + move, -fieldHalfSize, fieldHalfSize); });
    // Reports the shared move only, not what the clamp cut off; moves up to the rounding limit
    // count as none.
    return glm::length(move) > rounding;
}

float placableObject::spinSpeed() const {
    return getRotationYV2(constantRot) * static_cast<float>(rotationDirection);
}

void placableObject::synchronizeWith(Ref<placableObject> partner) {
    synchronizedObject = partner;
    // Stored one higher than the partner's ID, so that 0 can mean no partner: ID 0 is kept as 1,
    // ID 4 as 5.
    synchronizedObjectID = partner ? partner->ID + 1 : 0;
    if (!partner) synchSpeedRatio = 1;
}

void placableObject::addMovementPoint(Vec3 position) {
    movementPoints.push_back({position});
    // The point must already be in the list, since the handle is given its index there.
    levelCreator::instance->addPointHandle(*this, static_cast<int>(movementPoints.size()) - 1);
}

void placableObject::showAllMovementPoints() {
    for (int i = 0; i < std::ssize(movementPoints); ++i) levelCreator::instance->addPointHandle(*this, i);
    if (!movementPoints.empty()) object()->setLocalPosition(Vec2(movementPoints.back().position));
}

void placableObject::setPositionToStart() {
    if (!movementPoints.empty()) object()->setLocalPosition(Vec2(movementPoints.front().position));
}

void placableObject::setSpeed(float speed) {
    movementSpeed = onSliderStep(speed);
}

void placableObject::setMovementMode() {
    movementMode = (movementMode + 1) % modeCount;
    levelCreator::instance->showPointPathModes(*this);
}

void placableObject::setMovementActivationMode() {
    movementActivationMode = (movementActivationMode + 1) % modeCount;
    levelCreator::instance->showPointPathModes(*this);
}

void placableObject::resetMovementStats() {
    movementPoints.clear();
    synchronizedObject = nullptr;
    synchronizedObjectID = 0;
    movementMode = 0;
    movementActivationMode = 0;
    // Takes the speed from a default PointPath, so a reset object matches a fresh path record.
    movementSpeed = PointPath{}.speed;
}

// An added point is undone by dropping the last one, which relies on changes being undone in
// reverse order. For other changes undo and redo both apply record.value, so undo needs a record
// with the old value and redo one with the new.
void placableObject::undoMovementPoint(const movementPointChange& record) {
    if (record.pointIndex != movementPointChange::PointAdded) return applyPointChange(record);
    if (movementPoints.empty()) return;
    movementPoints.pop_back();
    levelCreator::instance->removeLastPointHandle();
}

void placableObject::redoMovementPoint(const movementPointChange& record) {
    if (record.pointIndex != movementPointChange::PointAdded) return applyPointChange(record);
    addMovementPoint(Vec3(record.value, 0));
}

void placableObject::applyPointChange(const movementPointChange& record) {
    // Modes and partners travel in the x part of the value. For a partner it is the stored form,
    // one above the ID, as it goes straight into synchronizedObjectID.
    const int whole = static_cast<int>(record.value.x);
    switch (record.pointIndex) {
    case movementPointChange::Speed:
        return setSpeed(record.value.x);
    case movementPointChange::Mode:
        movementMode = whole;
        return levelCreator::instance->showPointPathModes(*this);
    case movementPointChange::ActivationMode:
        movementActivationMode = whole;
        return levelCreator::instance->showPointPathModes(*this);
    case movementPointChange::Partner:
        synchronizedObjectID = whole;
        return;
    default:
        // Here pointIndex is a real position in the list, and at() throws if that point does not
        // exist.
        movementPoints.at(record.pointIndex).position = Vec3(record.value, 0);
    }
}

} // namespace pinvale
