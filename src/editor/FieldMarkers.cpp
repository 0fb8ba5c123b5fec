/*
 * Draws path arrows and marks on the field, and lets a point of a path be dragged. A drag notes
 * its grip in onPointerDown(), stores one undo step at its first movement and from then on writes
 * straight into the object's `movementPoints`.
 */
#include "editor/FieldMarkers.h"

#include "editor/placableObject.h"
#include "levelcode/levelCreator.h"

namespace pinvale {

void MovementV2SelectPoint::showWait(StartMode mode) {
    waitMark->object()->setActive(mode != StartMode::AtOnce);
    waitMark->picture = mode == StartMode::OnButton ? buttonMark : hitMark;
}

void PathArrow::setArrow(Vec2 start, Vec2 end) {
    // The root stands at the middle: from (0, 0) to (4, 0) it is at (2, 0), with the shaft 4 long.
    object()->setLocalPosition((start + end) / 2.0f);
    object()->setLocalAngle(angleOf(end - start));
    shaft->setLocalScale(Vec2(glm::distance(start, end), 1));
}

void PathArrow::setColor(Color color) {
    for (const Ref<Sprite>& sprite : sprites) sprite->color = color;
}

void syncSelectPoint::Select() {
    pointImage->color = levelCreator::instance->selectedArrowColor;
}

void movementPoint::standOnPoint() {
    const Vec2 point = placableObject->movementPoints.at(mpIndex).position;
    object()->setPosition(placableObject->object()->parent()->transform().point(point));
}

void movementPoint::onPointerDown() {
    // Keeps the point from jumping to the pointer when it is gripped off centre.
    offset_ = Vec2(object()->position()) - pointer().worldPosition();
    changeSaved = false;
}

void movementPoint::onPointerDrag() {
    if (!changeSaved && pointer().position == pointer().pressPosition) return;
    Vec3& point = placableObject->movementPoints.at(mpIndex).position;
    // The old position is stored before the first change and once a drag; a press without movement
    // leaves no undo step.
    if (!std::exchange(changeSaved, true)) placableObject->movementUndoStack.push_back({mpIndex, point});

    const Vec2 local =
        placableObject->object()->parent()->transform().inversePoint(pointer().worldPosition() + offset_);
    point = Vec3(glm::clamp(local, -fieldHalfSize, fieldHalfSize), 0);
    standOnPoint();
}

} // namespace pinvale
