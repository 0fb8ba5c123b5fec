#include "editor/placableObject.h"

#include "levelcode/levelCreator.h"

namespace pinvale {
namespace {

constexpr int modeCount = 3;

} // namespace

void placableObject::addMovementPointV2(const MovementPointV2& point, int index) {
    movementPointsV2.insert(index < 0 ? movementPointsV2.end() : movementPointsV2.begin() + index, point);
}

void placableObject::setPositionToStartV2() {
    if (movementPointsV2.empty()) return;
    const MovementPointV2& first = movementPointsV2.front();
    object()->setLocalPosition(first.newPosition);
    object()->setLocalAngles({0, 0, first.newRotation});
    SetStartScale(first.newScale.x, first.newScale.y);
}

void placableObject::storePoseInKeyframe(int index) {
    if (index >= std::ssize(movementPointsV2)) return;
    MovementPointV2& keyframe = movementPointsV2[index];
    keyframe.newPosition = Vec3(Vec2(object()->localPosition()), 0);
    keyframe.setTotalRot(totalRot);
    keyframe.newScale = {totalChangeX, totalChangeY, 1};
}

void placableObject::addMovementPoint(Vec3 position) {
    movementPoints.push_back({position});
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
    movementSpeed = PointPath{}.speed;
}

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
        movementPoints.at(record.pointIndex).position = Vec3(record.value, 0);
    }
}

} // namespace pinvale
