/*
 * Turns the pointer into selecting, moving, turning and scaling in the editor. onFrame drives it:
 * press picks an object and grab notes its starting pose, hold applies the motion, and release
 * ends the gesture. selectedPlacable is the chosen object and outlasts the gesture. selectedObject
 * is what the pointer holds, be it that object, one of its handles or the red wall, and is empty
 * between gestures. Open panels may return from onFrame early and so keep the press from the
 * field.
 */
#include "levelcode/levelCreator.h"

#include "editor/FieldMarkers.h"
#include "editor/placableObject.h"
#include "editor/rotator.h"
#include "shell/Countdown.h"
#include "shell/ObjectLists.h"

namespace pinvale {
namespace {

/// A placable stands for all of its parts.
Ref<Object> ownerOf(const Collider& collider) {
    const auto placable = collider.object()->getAbove<placableObject>();
    // A collider outside any placable, such as a handle's, stands for its own object.
    return placable ? placable->object() : collider.object();
}

/// To its own colliders, not those of a group's members.
float distanceTo(const placableObject& placable, Vec2 touch) {
    // Stays at the maximum for an object with no running collider of its own, so pickNearby does
    // not choose it.
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Collider>& collider : placable.object()->allBelow<Collider>()) {
        if (collider->isRunning() && ownerOf(*collider) == placable.object()) {
            nearest = std::min(nearest, glm::distance(touch, collider->nearestPoint(touch)));
        }
    }
    return nearest;
}

/// Lower is nearer; the frame lies under the objects drawn at its own depth.
bool drawnBefore(const Ref<Collider>& one, const Ref<Collider>& other) {
    constexpr float sameDepth = 1e-4f;
    const Ref<Object> oneOwner = ownerOf(*one);
    const Ref<Object> otherOwner = ownerOf(*other);
    const float nearer = otherOwner->position().z - oneOwner->position().z;
    // An object lifted to -1 comes before one resting at 0. Two placables at the same depth come
    // before neither, which leaves the choice to pick.
    if (std::abs(nearer) >= sameDepth) return nearer > 0;
    return oneOwner->get<placableObject>() && !otherOwner->get<placableObject>();
}

} // namespace

void levelCreator::onStart() {
    ActivateSnapX(false);
    ActivateSnapY(false);
    enableAutoPlay(1);
    switchObstaclePage(0);
    loadAllLevelCodes();
    loadAllCreativeLevels();
    startScalerPos = xScalerBar->localScale().x;
    normalXColor = xScalerBar->get<Sprite>()->color;
    setActive(false);
}

void levelCreator::onFrame() {
    if (!creator) return;
    const Pointer& touch = pointer();
    if (touch.pressed) {
        clickTimer = 0;
        dragging_ = changeSaved_ = centreSaved_ = false;
        // Decided at the press and kept for the whole gesture, so a drag from the field stays one
        // when it passes over a button.
        mouseFocusedOnUI = uiSystem().isPointerOverUi();
    } else if (touch.held || touch.released) {
        countUp(clickTimer);
        // Once set it holds until the next press, even if the pointer returns to where it started.
        dragging_ = dragging_ || touch.position != touch.pressPosition;
    }
    fadeSyncText();

    if (moveCentarPanel->isActive()) return dragGroupCenter();
    if (anyActive(pausingPanels)) return;
    if (wallMaker) {
        if (touch.pressed && !mouseFocusedOnUI) wallUpdate(toLevel(touch.worldPosition()));
        return;
    }

    slideCatalog();
    if (catalogOpen) return;

    if (touch.pressed) press(touch.worldPosition());
    if (touch.released && syncPanel->isActive()) releaseSyncPanel(touch.worldPosition());
    // Runs after press and before hold, so a newly picked object can be turned into a partner
    // before it is dragged.
    guardPathEditor();
    // While these are active a press may choose an object but not move it: without selectedObject,
    // hold is not reached.
    if (connectPanel->isActive() || connectToParentPanel->isActive() || returnSelected) {
        selectedObject = nullptr;
        return;
    }
    // A quick lift brings the last of the motion with it: what is dragged goes where it was let go.
    if ((touch.held || touch.released) && selectedObject) hold(touch.worldPosition());
    if (touch.released) release();
}

void levelCreator::press(Vec2 touch) {
    selectedObject = nullptr;
    const Refs<Collider> touched = mouseFocusedOnUI ? Refs<Collider>() : physics().collidersAt(touch);
    if (syncPanel->isActive()) return touchSyncPanel(touched);
    // These take the press for themselves, and the selection is left as it is.
    if (touchLinkPanels(touched) || firstTouched<movementPoint>(touched)) return;

    Ref<Object> picked = mouseFocusedOnUI ? nullptr : pick(touch, touched);
    if (picked && animatingPlacableObject && !isHandle(picked)) picked = grabKeyframe(picked, touched);
    // The keyframe editor's buttons act on the object under its handles.
    if (!picked) return animatingPlacableObject && mouseFocusedOnUI ? void() : hideHandles();
    grab(picked, touch);
}

Ref<Object> levelCreator::pick(Vec2 touch, const Refs<Collider>& touched) const {
    if (touched.empty()) return pickNearby(touch);

    const Ref<Object> topmost = touched.front()->object();
    // A press on a bar counts as one on its handle.
    if (topmost == xScalerBar) return xScalerHandle;
    if (topmost == yScalerBar) return yScalerHandle;
    if (isHandle(topmost)) return topmost;

    // What is drawn in front takes the press: the lifted selection, then the exit, then the objects at rest, and the
    // frame that they may overlap only after them. Among those drawn alike, the selection, then the nearest centre.
    const Ref<Collider> front = *std::ranges::min_element(touched, drawnBefore);
    Refs<Collider> candidates;
    for (const Ref<Collider>& collider : touched) {
        // Passes over what lies behind the front, so only colliders drawn alike remain as
        // candidates.
        if (drawnBefore(front, collider)) continue;
        const Ref<Object> owner = ownerOf(*collider);
        if (selectedPlacable && owner == selectedPlacable->object()) return owner;
        candidates.push_back(collider);
    }
    const auto fromTouch = [touch](const auto& collider) { return glm::distance(touch, collider->bounds().center()); };
    return ownerOf(**std::ranges::min_element(candidates, {}, fromTouch));
}

// Used when the touch hits no collider. Within minPickUpDistance the selection wins even over a
// nearer object: with a limit of 0.5, a selection at 0.4 beats another object at 0.1. With nothing
// closer than the limit the result is null.
Ref<Object> levelCreator::pickNearby(Vec2 touch) const {
    Ref<Object> nearest;
    float nearestDistance = minPickUpDistance;
    for (const Ref<placableObject>& placable : placables) {
        const float distance = distanceTo(*placable, touch);
        if (placable == selectedPlacable && distance < minPickUpDistance) return placable->object();
        if (distance < nearestDistance) {
            nearest = placable->object();
            nearestDistance = distance;
        }
    }
    return nearest;
}

void levelCreator::grab(Ref<Object> object, Vec2 touch) {
    // A touch on a wall calls the red wall there, without a drag.
    if (isFrameWall(object)) {
        object = redWall;
        // hold waits for movement, so without this a tap on the wall would do nothing.
        dragging_ = true;
    }
    if (const auto placable = object->get<placableObject>()) {
        if (selectedPlacable) selectedPlacable->deactivateAdditionalUI();
        selectedPlacable = placable;
        hideHandles();
        // Needs the new selection in place, as it lifts that one and lowers the rest.
        liftSelection();
    } else if (!isHandle(object) || !selectedPlacable) {
        return hideHandles();
    }

    selectedObject = object;
    // Keeps the object from jumping to the pointer: grabbed at 4 while standing at 5, it stays 1
    // ahead throughout the drag.
    offset = Vec2(object->position()) - touch;
    localOffset = touch;
    objectStartPos = object->localPosition();
    startObstaclePosition = selectedPlacable->object()->position();
    // The pose has to be noted before hold first changes it.
    prevRot = selectedPlacable->totalRot;
    prevScale = {selectedPlacable->totalChangeX, selectedPlacable->totalChangeY};
    rememberScales();
    if (object == rotatorObject) rotator->grab(touch);
}

void levelCreator::hold(Vec2 touch) {
    // A tap only selects: snapping an object where it stands could change the level.
    if (!dragging_) return;
    creatorBlocker->show();
    if (selectedObject == redWall) {
        if (!prefabWalls.empty()) return updateRedFlexible(toLevel(touch));
        return updateRed(toLevel(touch));
    }

    if (selectedObject == rotatorObject) {
        dragDial(touch);
    } else if (isHandle(selectedObject)) {
        dragScaleHandle(touch);
    } else {
        dragObject(touch);
    }
    // Reached by turning, scaling and moving alike; the red wall has returned before this.
    selectedPlacable->storePoseInKeyframe(selectedMovementPoint);
    if (animatingPlacableObject) followKeyframe();
}

void levelCreator::release() {
    setAllActive({xSnapLine, ySnapLine, parentFieldTransform, creatorBlocker}, false);
    // Read into a variable first: inside the condition, || could skip this exchange and leave the
    // flag set for the next release.
    const bool slid = std::exchange(mainValueChanged, false);
    if (std::exchange(speedValueChanged, false) || slid) writeAndSave(false);

    const Ref<Object> grabbed = std::exchange(selectedObject, nullptr);
    if (grabbed) return finishGesture(grabbed);
    if (mouseFocusedOnUI || syncPanel->isActive()) return;
    // A release that held nothing in the field puts the extra controls away, while one that began
    // on the interface leaves them open.
    if (selectedPlacable) selectedPlacable->deactivateAdditionalUI();
}

void levelCreator::select(Ref<placableObject> placable) {
    if (selectedPlacable) selectedPlacable->deactivateAdditionalUI();
    selectedPlacable = placable;
    setRotatorAndScaler();
}

void levelCreator::deselect() {
    if (selectedPlacable) selectedPlacable->deactivateAdditionalUI();
    selectedPlacable = nullptr;
    selectedObject = nullptr;
    hideHandles();
    // With the selection already cleared, this puts every object back at rest depth.
    liftSelection();
}

// The lifted object is drawn in front and so also wins the press in pick. Only a direct child of
// obstacleHolder is lifted; a member of a group keeps a local depth of 0.
void levelCreator::liftSelection() {
    constexpr float liftedDepth = -1;
    for (const Ref<placableObject>& placable : existing(placables)) {
        Object& object = *placable->object();
        const bool lifted = placable == selectedPlacable && object.parent() == obstacleHolder;
        object.setLocalPosition(Vec3(Vec2(object.localPosition()), lifted ? liftedDepth : 0));
    }
}

} // namespace pinvale
