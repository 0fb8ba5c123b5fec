/*
 * Keeps the editor's undo stack and takes its records back, newest first. A gesture stores the
 * state from before it; bounce changes wait outside the stack until flushBounceChange makes one
 * record of them, which has to happen before another record goes on top and before an undo reads
 * the stack. Undo pops records and hands each to takeBack, which restores the old state through a
 * helper or the object itself and says whether the press has done enough. The level is saved once,
 * after the last of them.
 */
#include "levelcode/levelCreator.h"

#include "editor/placableActionButton.h"
#include "editor/placableParent.h"

namespace pinvale {
namespace {

std::string_view undoneName(changeType type) {
    switch (type) {
    case changeType::Moved:
        return "a move";
    case changeType::Rotated:
        return "a turn";
    case changeType::Scaled:
        return "a change of size";
    case changeType::Created:
        return "an added object";
    case changeType::Deleted:
        return "a deletion";
    case changeType::RedWallChanged:
        return "a move of the exit";
    case changeType::SliderValue:
        return "a setting";
    case changeType::FrameEdited:
        return "the frame";
    case changeType::PathEdited:
        return "a path";
    case changeType::BounceCount:
        return "the bounce count";
    case changeType::ConstantRotation:
        return "a spin";
    case changeType::ButtonLinks:
        return "a button's links";
    case changeType::GroupLinks:
        return "a group's members";
    // This record only accompanies a member's move, so the creator is told of a move here too.
    case changeType::CentreMoved:
        return "a move";
    }
    return "an edit";
}

} // namespace
namespace {

// Gives the same factors that a scale record holds, so that undoScale can divide one by the other.
// They are factors on the template's size, not local scales.
Vec2 scaleFactors(const placableObject& placable) {
    return {placable.totalChangeX, placable.totalChangeY};
}

} // namespace

void levelCreator::onAnimate() {
    const bool spent = !canUndo();
    for (const Ref<Button>& button : undoButtons) button->interactable = !spent;
    showDueWeightWarning();
}

void levelCreator::addChange(change record) {
    flushBounceChange();
    pushChange(std::move(record));
}

void levelCreator::pushChange(change record) {
    changes.push_back(std::move(record));
}

// Turns a run of bounce changes into one record holding the count from before the run. If the
// count has returned to that value, say 3 to 5 and back to 3, nothing is pushed, as undoing it
// would change nothing.
void levelCreator::flushBounceChange() {
    if (!bounceChanged || requestedBounces == prevBounce) return;
    bounceChanged = false;
    // The record names no object, so Undo leaves the selection alone after it.
    changes.push_back({.type = changeType::BounceCount, .value = Vec2(prevBounce, 0)});
}

// Has to be called before the gesture changes the object, since it stores the present state as the
// one to return to. Repeated calls during a gesture do nothing while changeSaved_ is set, so a
// long drag is one undo step. An object must be selected.
void levelCreator::recordGesture(changeType type) {
    // A visit to a path editor is one record.
    if (std::exchange(changeSaved_, true) || animatePanel->isActive()) return;

    change record{type, selectedPlacable};
    const Ref<Object> object = selectedPlacable->object();
    if (type == changeType::Moved) {
        record.value = levelPosition(*object);
    } else if (type == changeType::Rotated) {
        record.value.x = selectedPlacable->totalRot;
    } else if (type == changeType::Scaled) {
        // The ball holder is recorded by its local scale, the others by the factors of their scale
        // owner; undoScale makes the same distinction.
        const bool isBallHolder = object == ballHolder;
        record.value = isBallHolder ? Vec2(object->localScale()) : scaleFactors(*selectedPlacable->scaleOwner());
    } else {
        record.frame.exit = describeExit();
    }
    addChange(std::move(record));
}

// One press may take back several records, because some belong together. A deletion made by
// dragging out of the field revives the object, returns false, and goes on to the drag beneath it;
// the notice still says "a deletion", as the first record that counts gives the name. A tiny move
// above a turn is skipped in the naming, so the notice says "a turn". If only tiny moves were
// left, no notice appears.
void levelCreator::Undo() {
    flushBounceChange();
    if (selectedPlacable) selectedPlacable->deactivateAdditionalUI();
    if (changes.empty()) return;

    std::optional<changeType> named;
    for (bool seen = false; !seen && !changes.empty();) {
        const change record = std::move(changes.back());
        changes.pop_back();
        seen = takeBack(record);
        // A move too small to see passes the press on; what it reaches is what the creator is told of.
        if (!named && (seen || record.type != changeType::Moved)) named = record.type;

        if (record.type == changeType::Created || record.type == changeType::FrameEdited) {
            // An object whose creation was undone is now hidden, so it must not stay selected.
            deselect();
        } else if (record.placable) {
            // The first keyframe has to follow the restored pose, or the next setPositionToStartV2
            // would put the object back where it was before the undo.
            record.placable->storePoseInKeyframe(0);
            select(record.placable);
        }
    }
    writeAndSave(false);
    // What is undone may lie off screen, or under a finger.
    if (named) showNotice(fmt::format("Undone: {}", undoneName(*named)));
}

// Returns false when the press should go on to the record below: for a move too small to see, and
// for records that are one half of a pair.
bool levelCreator::takeBack(const change& record) {
    const Ref<placableObject> placable = record.placable;
    switch (record.type) {
    case changeType::Moved:
        return undoMove(record, *placable);
    case changeType::Rotated:
        undoRotation(record, *placable);
        break;
    case changeType::Scaled:
        undoScale(record, *placable);
        break;
    case changeType::Created:
        undoCreation(*placable);
        break;
    case changeType::Deleted:
        // The drag that carried it out of the field is next.
        placable->RevivePlacable();
        return false;
    case changeType::RedWallChanged:
        placeExit(record.frame.exit);
        break;
    case changeType::SliderValue:
        placable->restoreValue(record.value.x);
        break;
    case changeType::FrameEdited:
        restoreFrame(record.frame);
        break;
    case changeType::PathEdited:
        placable->readMovementV2(record.stringValue);
        // The snapshot has to be read first, since this takes the pose from the keyframes it
        // brings back.
        placable->setPositionToStartV2();
        if (!placable->synchronizedObject) resolvePartner(*placable);
        undoMovementMessage->show();
        break;
    case changeType::BounceCount:
        // The mark can still be set here, because flushBounceChange leaves it when the count is
        // back at its old value.
        bounceChanged = false;
        setBounceCount(static_cast<int>(record.value.x));
        break;
    case changeType::ConstantRotation:
        placable->constantRot = record.value.x;
        break;
    case changeType::ButtonLinks:
        undoButtonLinks(record, *placable.as<placableActionButton>());
        break;
    case changeType::GroupLinks:
        undoGroupLinks(record, *placable.as<placableParent>());
        break;
    case changeType::CentreMoved:
        // The member's move that pushed it is next.
        placable.as<placableParent>()->moveCenter(record.value);
        return false;
    }
    return true;
}

// Returns whether the object visibly moved, judged by the distance in level coordinates between
// where it stood and the recorded place.
bool levelCreator::undoMove(const change& record, placableObject& placable) {
    Object& object = *placable.object();
    const Vec2 moved = levelPosition(object);
    const Vec3 worldBefore = object.position();
    setLevelPosition(object, record.value);
    // Its group's centre may have moved away since.
    if (object.parent()->get<placableParent>()) PlaceInBounds(placable.object(), Vec3(0));
    if (record.wholePath) {
        placable.storePoseInKeyframe(0);
        // The path is shifted by the distance the object really went in the world, including any
        // correction by PlaceInBounds, so both keep their places relative to each other.
        MoveAllPoints(&placable, object.position() - worldBefore);
        // A move cut short opens the keyframe editor, which stands the object on its last keyframe.
        if (animatingPlacableObject) backFromAnimateV2();
    }
    return glm::distance(moved, record.value) > minDifference;
}

void levelCreator::undoRotation(const change& record, placableObject& placable) {
    // The difference has to be taken before totalRot is overwritten. Going from 370 back to 10
    // gives -360, since whole turns count.
    rotDifference = record.value.x - placable.totalRot;
    placable.totalRot = record.value.x;
    placable.object()->setLocalAngle(placable.totalRot);
    if (record.wholePath) RotateAllPoints(&placable);
}

void levelCreator::undoScale(const change& record, placableObject& placable) {
    if (placable.object() == ballHolder) return setBallHolderScale(record.value.x);

    placableObject& owner = *placable.scaleOwner();
    // The scale methods multiply the remembered state, so the present one is remembered first.
    // With a present factor of 4 and a recorded one of 2, the ratio is 0.5 and the total becomes 2
    // again. Passing true keeps the size from being snapped to a step of the level code.
    owner.remeberScale();
    scaleDifference = record.value / scaleFactors(owner);
    if (scaleDifference.x != 1) owner.changeScaleX(scaleDifference.x, true);
    if (scaleDifference.y != 1) owner.changeScaleY(scaleDifference.y, true);
    owner.remeberScale();
    if (record.wholePath) ScaleAllPoints(&placable);
}

void levelCreator::undoCreation(placableObject& placable) {
    // It leaves its group before it is hidden, so that the group does not keep it as a member.
    if (const auto group = placable.object()->parent()->get<placableParent>()) {
        DisconnectParentObject(group, &placable);
    }
    placable.DestroyPlacable();
}

void levelCreator::undoButtonLinks(const change& record, placableActionButton& button) {
    // Restored links go to the end, so they come last in link order whatever their place was
    // before.
    for (const auto& removed : record.removedConnections) button.connectedPlacables.push_back(removed);
    for (const auto& added : record.addedConnections) std::erase(button.connectedPlacables, added);
}

void levelCreator::undoGroupLinks(const change& record, placableParent& group) {
    for (const auto& removed : record.removedConnections) group.ConnectObject(removed);
    for (const auto& added : record.addedConnections) DisconnectParentObject(&group, added);
}

} // namespace pinvale
