/*
 * Edits the point path of one object, pointPathObject, from opening the tool to closing it. Edits
 * put a record on the object's own undo stack, and undo and redo share replayPointChange, which
 * takes a record from one stack and leaves its counterpart on the other. showPointPathModes then
 * brings captions, slider and handles in line with the object. The editing methods use
 * pointPathObject unchecked, so setAnimatePanel has to run before them and backFromAnimate ends
 * their use.
 */
#include "levelcode/levelCreator.h"

#include "editor/FieldMarkers.h"
#include "editor/placableObject.h"

// Paths of points are no longer made, but levels that have them can be edited.
namespace pinvale {
namespace {

/// What `record` is about, as it is now.
movementPointChange presentValue(const placableObject& placable, movementPointChange record) {
    // pointIndex holds either a named subject or the index of a point. Single numbers travel in
    // the x of the Vec2, and an index outside the path makes at() throw.
    switch (record.pointIndex) {
    case movementPointChange::PointAdded:
        // The record already carries the place of the point, which redo needs once the point
        // itself is gone.
        return record;
    case movementPointChange::Speed:
        return {record.pointIndex, Vec2(placable.movementSpeed, 0)};
    case movementPointChange::Mode:
        return {record.pointIndex, Vec2(placable.movementMode, 0)};
    case movementPointChange::ActivationMode:
        return {record.pointIndex, Vec2(placable.movementActivationMode, 0)};
    case movementPointChange::Partner:
        return {record.pointIndex, Vec2(placable.synchronizedObjectID, 0)};
    default:
        return {record.pointIndex, placable.movementPoints.at(record.pointIndex).position};
    }
}

// Call this before the change: it reads the value still in the object, and afterwards undo would
// bring back the new one.
void remember(placableObject& placable, movementPointChange::Subject subject) {
    placable.movementUndoStack.push_back(presentValue(placable, {subject}));
}

} // namespace

void levelCreator::setAnimatePanel() {
    pointPathObject = selectedPlacable;
    enterTool(*animatePanel);
    pointControls->show();
    pointPathObject->showAllMovementPoints();
    showPointPathModes(*pointPathObject);
}

// Clearing pointPathObject first tells guardPathEditor that no path is open. A path of one point
// leads nowhere and is dropped, while two or more points are kept.
void levelCreator::backFromAnimate() {
    placableObject& placable = *std::exchange(pointPathObject, nullptr);
    placable.setPositionToStart();
    if (placable.movementPoints.size() == 1) placable.movementPoints.clear();
    movementPointsCanvas->destroyChildren();
    pointControls->hide();
    leaveTool(*animatePanel, selectedPlacable);
}

// Runs each frame between the press and the drag. Picking another object with one point or none
// closes the editor; one with two or more is offered as a partner. The exchange keeps that object
// in synchronizationObject1 and gives the selection back to the path's owner, and clearing
// selectedObject stops the same press from dragging it.
void levelCreator::guardPathEditor() {
    if (!pointPathObject || selectedPlacable == pointPathObject) return;
    if (selectedPlacable->movementPoints.size() <= 1) return backFromAnimate();
    synchronizationObject1 = std::exchange(selectedPlacable, pointPathObject);
    selectedObject = nullptr;
    synchronizePanel->show();
}

void levelCreator::addPointHandle(placableObject& placable, int index) {
    movementPoint& handle = *instantiate(movementPointsPrefab, movementPointsCanvas)->get<movementPoint>();
    handle.placableObject = &placable;
    handle.mpIndex = index;
    // Captions count from 1 and indices from 0, so the handle with mpIndex 2 reads "3".
    handle.pointText->text = std::to_string(index + 1);
    handle.standOnPoint();
}

void levelCreator::removeLastPointHandle() {
    if (const auto handle = movementPointsCanvas->child(movementPointsCanvas->childCount() - 1)) handle->destroy();
}

void levelCreator::showPointPathModes(const placableObject& placable) {
    // The remainder only picks the caption: with three names, a stored mode of 4 shows the second,
    // and the stored number stays as it is.
    movementModeText->text = movementModeNames.at(placable.movementMode % movementModeNames.size());
    movementActivationModeText->text =
        movementActivationModeNames.at(placable.movementActivationMode % movementActivationModeNames.size());
    // Silently, so that showing the speed does not come back as an edit with its own undo record.
    speedSlider->setValueSilently(placable.movementSpeed);

    // A synchronised path takes its pace from its partner.
    speedSlider->object()->parent()->setActive(placable.synchronizedObjectID == 0);
    desynchronizeButton->setActive(placable.synchronizedObjectID != 0);
    for (const Ref<movementPoint>& handle : movementPointsCanvas->allBelow<movementPoint>()) handle->standOnPoint();
}

// The cap is the largest value that one digit in the code's radix can hold. A new point ends the
// line of undone changes, so the redo stack is emptied.
void levelCreator::adMovementPoint() {
    constexpr int mostPoints = levelcode::radix - 1;
    if (std::ssize(pointPathObject->movementPoints) >= mostPoints) return;
    const Vec2 place = pointPathObject->object()->localPosition();
    pointPathObject->movementUndoStack.push_back({movementPointChange::PointAdded, place});
    pointPathObject->movementRedoStack.clear();
    pointPathObject->addMovementPoint(Vec3(place, 0));
}

// One drag of the slider calls this many times, and only the first call records. Sliding from 2
// through 3 to 5 leaves one record with 2; release() clears the flag for the next drag.
void levelCreator::setSpeedSlider(float value) {
    if (!std::exchange(speedValueChanged, true)) remember(*pointPathObject, movementPointChange::Speed);
    pointPathObject->setSpeed(value);
}

void levelCreator::changeMovementMode() {
    remember(*pointPathObject, movementPointChange::Mode);
    pointPathObject->setMovementMode();
}

void levelCreator::changeMovementActivationMode() {
    remember(*pointPathObject, movementPointChange::ActivationMode);
    pointPathObject->setMovementActivationMode();
}

void levelCreator::synchronizeMovement() {
    setPointPathPartner(synchronizationObject1);
}

void levelCreator::desynchronizeMovement() {
    setPointPathPartner(nullptr);
}

// A null partner ends the synchronisation. The record keeps the partner's ID, not a reference.
void levelCreator::setPointPathPartner(Ref<placableObject> partner) {
    remember(*pointPathObject, movementPointChange::Partner);
    pointPathObject->synchronizeWith(partner);
    showPointPathModes(*pointPathObject);
}

void levelCreator::undoMovementPoints() {
    placableObject& placable = *pointPathObject;
    replayPointChange(placable.movementUndoStack, placable.movementRedoStack, &placableObject::undoMovementPoint);
}

void levelCreator::redoMovementPoints() {
    placableObject& placable = *pointPathObject;
    replayPointChange(placable.movementRedoStack, placable.movementUndoStack, &placableObject::redoMovementPoint);
}

// Serves both directions by swapping the stacks. If the speed went from 2 to 5, undo pops the 2,
// puts the present 5 on the redo stack and applies the 2; redo does the reverse.
void levelCreator::replayPointChange(std::vector<movementPointChange>& from, std::vector<movementPointChange>& to,
                                     void (placableObject::*apply)(const movementPointChange&)) {
    if (from.empty()) return;
    placableObject& placable = *pointPathObject;
    // A copy, because pop_back destroys the element.
    const movementPointChange record = from.back();
    from.pop_back();
    // A point may have been removed since.
    if (record.pointIndex >= std::ssize(placable.movementPoints)) return;

    // Has to come before the change is applied, or the counterpart would hold the same value as
    // the record.
    to.push_back(presentValue(placable, record));
    (placable.*apply)(record);
    // A replayed partner is only an ID, so the object it stands for has to be found again.
    resolvePartner(placable);
    showPointPathModes(placable);
}

void levelCreator::deleteMovement() {
    objectWithMovement->resetMovementStats();
    writeAndSave(false);
    select(objectWithMovement);
}

// Turns the old points into keyframes. A point gives only its position here, so each keyframe
// takes the object's present rotation and scale, and the converted path neither turns nor
// stretches it. The points are read before resetMovementStats runs.
void levelCreator::editMovement() {
    placableObject& placable = *objectWithMovement;
    const Vec2 scale{placable.totalChangeX, placable.totalChangeY};
    placable.movementPointsV2.clear();
    for (const MovementPointAllAxis& point : placable.movementPoints) {
        placable.movementPointsV2.emplace_back(PathKeyframe{point.position, placable.totalRot, scale});
    }
    // A single keyframe has no second pose to move to.
    if (placable.movementPointsV2.size() < 2) placable.movementPointsV2.clear();
    placable.resetMovementStats();
    select(&placable);
    activateAnimatePanel();
}

} // namespace pinvale
