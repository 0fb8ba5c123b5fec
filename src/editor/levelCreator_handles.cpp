/*
 * Places the scale handles and the rotation dial around the selected object and turns drags on
 * them into changes of its size and angle. setRotatorAndScaler decides which of them the object
 * gets, sets them to their usual reach and then moves those that a finger could not get at. The
 * drags measure from values kept at the grab, so these must be taken before the first change. The
 * rest opens and closes the tool panels, also when the player quits.
 */
#include "levelcode/levelCreator.h"

#include "editor/PlacableRedWall.h"
#include "editor/PlacableTeleport.h"
#include "editor/placableBall.h"
#include "editor/placableBallStop.h"
#include "editor/placableHangingBall.h"
#include "editor/placableKey.h"
#include "editor/placableNoScale.h"
#include "editor/placableOneDimensionObject.h"
#include "editor/placablePhysicsBall.h"
#include "editor/placableTeleport2.h"
#include "editor/rotator.h"
#include "shell/ObjectLists.h"

namespace pinvale {
namespace {

template <class... Kinds>
bool isAnyOf(Ref<placableObject> placable) {
    return (bool(placable.as<Kinds>()) || ...);
}

bool scalesOnOneAxis(Ref<placableObject> placable) {
    return isAnyOf<placableBallStop, placableOneDimensionObject, placableHangingBall, PlacableTeleport, placableBall,
                   PlacableRedWall, placableKey, placablePhysicsBall, placableTeleport2>(placable);
}

} // namespace

void levelCreator::setRotatorAndScaler() {
    if (!selectedPlacable || pointPathObject) return hideHandles();
    const bool isRedWall = isAnyOf<PlacableRedWall>(selectedPlacable);
    const bool hangs = isAnyOf<placableHangingBall>(selectedPlacable);
    const bool fixedSize =
        isAnyOf<placableNoScale>(selectedPlacable) || (hangs && (!hangingBallIsScalable || animatingPlacableObject));

    scalerObject->setActive(!fixedSize);
    setAllActive({yScalerBar, yScalerHandle}, !scalesOnOneAxis(selectedPlacable));
    rotatorObject->setActive(!isRedWall && !hangs && !isAnyOf<placableBall>(selectedPlacable));
    for (const Ref<Object>& part : {xScalerBar, xScalerHandle}) {
        part->get<Sprite>()->color = isRedWall ? redWallXColor : normalXColor;
    }
    // Every call starts again from the usual reach, so a handle that was flipped to the other side
    // earlier gets its normal side back before keepHandlesInReach tests it.
    for (const int axis : {0, 1}) setHandleReach(axis, 2 * startScalerPos);
    // The exit's handle stands at its end, where a finger looks for it; a short exit's would be far out in the frame.
    if (isRedWall) setHandleReach(0, redWall->localScale().x * zoomScale(zoomIndex));
    keepHandlesInReach();

    rotator->setRotation(selectedPlacable->totalRot);
    liftSelection();
    selectedPlacable->activateAdditionalUI();
}

// Has to be called again whenever the object turns or `dialTurn` changes, because the angles are
// set here and nowhere else in these methods.
void levelCreator::placeHandles() {
    const Object& object = *selectedPlacable->object();
    for (const Ref<Object>& handles : {scalerObject, rotatorObject}) handles->setPosition(Vec2(object.position()));
    scalerObject->setAngle(object.angle());
    rotatorObject->setAngle(object.angle() + dialTurn);
}

void levelCreator::keepHandlesInReach() {
    // Cleared first, or a quarter turn left from the last call would count as the straight
    // position below.
    dialTurn = 0;
    placeHandles();
    for (const int axis : {0, 1}) {
        const Collider& grip = *(axis == 0 ? xScalerHandle : yScalerHandle)->get<Collider>();
        if (withinReach(grip)) continue;
        const float reach = grip.object()->localPosition()[axis];
        // Tries the opposite side and returns to the first if that is no better: a reach of 2
        // becomes -2, and then 2 again.
        setHandleReach(axis, -reach);
        if (!withinReach(grip)) setHandleReach(axis, reach);
    }

    // The dial has a knob on either side, on the diagonals between the scale handles. A quarter turn may bring both
    // into reach; one that stays out of it is put away while its twin is there.
    const Refs<Collider> grips = rotatorObject->allBelow<Collider>();
    const auto knobsInReach = [&] {
        placeHandles();
        return std::ranges::count_if(grips, [this](const Ref<Collider>& grip) { return withinReach(*grip); });
    };
    constexpr float quarterTurn = 90;
    const auto straight = knobsInReach();
    dialTurn = quarterTurn;
    const auto turned = knobsInReach();
    // The dial turns only if that brings more knobs into reach; a tie keeps it straight.
    if (turned <= straight) dialTurn = 0;
    const bool anyInReach = std::max(straight, turned) > 0;
    // The last count was made with the quarter turn, which may just have been dropped.
    placeHandles();

    int knob = 0;
    for (int i = 0; i < rotatorObject->childCount(); ++i) {
        Object& part = *rotatorObject->child(i);
        if (part.name != "dialKnob" || knob >= std::ssize(grips)) continue;
        // The n-th child with this name is matched with the n-th collider, so both must come in
        // the same order. If no knob is in reach, all of them stay visible rather than leaving the
        // dial without any.
        Collider& grip = *grips[knob++];
        const bool shown = withinReach(grip) || !anyInReach;
        grip.setEnabled(shown);
        part.setActive(shown);
    }
}

bool levelCreator::withinReach(const Collider& grip) const {
    // The catalog's slide may have moved the camera: the knobs are for when it is back.
    const auto onScreen = [](Vec2 world) {
        // The camera's size is half the height it shows. With a screen 1000 high and a size of 5,
        // one unit is 100 pixels, and a point 2 above the camera lies at 700.
        return (world - Vec2(startCameraPos)) * (screenSize.y / (2 * startCameraSize)) + screenSize / 2.0f;
    };
    const Rect box = grip.bounds();
    return handleRoom.contains(onScreen(box.min)) && handleRoom.contains(onScreen(box.max));
}

void levelCreator::hideHandles() {
    setAllActive({scalerObject, rotatorObject}, false);
}

bool levelCreator::isHandle(Ref<Object> object) const {
    return object == xScalerHandle || object == yScalerHandle || object == rotatorObject;
}

// A negative reach puts the handle on the opposite side. For -2 the handle is at -2, and the bar
// has its middle at -1, is turned by 180 degrees and gets a scale of 1.
void levelCreator::setHandleReach(int axis, float reach) {
    constexpr float halfTurn = 180;
    const Vec2 along = axis == 0 ? Vec2(1, 0) : Vec2(0, 1);
    Object& bar = *(axis == 0 ? xScalerBar : yScalerBar);
    (axis == 0 ? xScalerHandle : yScalerHandle)->setLocalPosition(along * reach);
    bar.setLocalPosition(along * reach / 2.0f);
    // A bar is grabbed at its outer end, so it points outwards on either side.
    bar.setLocalAngle(angleOf(along) + (reach < 0 ? halfTurn : 0));
    bar.setLocalScale(Vec2(std::abs(reach) / 2, bar.localScale().y));
}

void levelCreator::dragDial(Vec2 touch) {
    recordGesture(changeType::Rotated);
    rotator->turnTo(touch);
    selectedPlacable->totalRot = rotator->GetTotalRotation();
    selectedPlacable->object()->setLocalAngle(selectedPlacable->totalRot);
    // The scale handles share the object's angle and have to turn with it.
    placeHandles();
}

void levelCreator::dragScaleHandle(Vec2 touch) {
    const bool isRedWall = isAnyOf<PlacableRedWall>(selectedPlacable);
    recordGesture(isRedWall ? changeType::RedWallChanged : changeType::Scaled);

    const int axis = selectedObject == xScalerHandle ? 0 : 1;
    const Vec2 along = direction(scalerObject->angle() + (axis == 0 ? 0.0f : 90.0f));
    // Only the part of the finger's way along the handle's own axis counts, so moving across it
    // changes nothing.
    const float reach = objectStartPos[axis] + glm::dot(touch - localOffset, along);
    setHandleReach(axis, reach);

    // Against the handle's place at the grab.
    const float factor = reach / objectStartPos[axis];
    if (axis == 0) {
        selectedPlacable->changeScaleX(factor, false);
    } else {
        selectedPlacable->changeScaleY(factor, false);
    }
}

// Sets the sizes that the factors of a scale drag refer to. It needs a selection, and also covers
// the object that owns the selected one's scale, which may be another.
void levelCreator::rememberScales() {
    startBallHolderScale = ballHolder->localScale().x;
    startRedScale = redWall->localScale().x;
    selectedPlacable->remeberScale();
    selectedPlacable->scaleOwner()->remeberScale();
}

void levelCreator::enterTool(Object& panel) {
    setAllActive({objectTools, creatorSubPanel}, false);
    hideHandles();
    panel.show();
}

void levelCreator::leaveTool(Object& panel, Ref<placableObject> selection) {
    panel.hide();
    writeAndSave(false);
    select(selection);
}

// Closes whatever tool is open in the way its own button would, because the path editors record
// and save only on closing. Without a creative level open there is nothing to finish.
void levelCreator::onQuit() {
    if (!creator || !currentUIObjectCreative) return;
    if (bouncePopUp->isActive()) CloseBouncePopUp();
    if (frameEditorSubPanel->isActive()) DoneFrameEditor();
    // The synchronisation panel hands back to the path editor.
    if (syncPanel->isActive()) closeSyncPanel();
    if (animatingPlacableObject) backFromAnimateV2();
    if (pointPathObject) backFromAnimate();
    if (rotatePanel->isActive()) closeRotatePanel();
    if (connectPanel->isActive()) CloseConnectPanel();
    if (connectToParentPanel->isActive()) CloseConnectPanelParent();
    if (moveCentarPanel->isActive()) CloseMoveCenterPanel();
}

void levelCreator::setValueFloatSlider() {
    if (!selectedPlacable) return;
    // The first step records the value from before it, so the old value must be read ahead of the
    // new one being set. Sliding from 3 over 5 to 7 adds one record, holding 3, for as long as the
    // flag stays set.
    if (!std::exchange(mainValueChanged, true)) {
        addChange({changeType::SliderValue, selectedPlacable, Vec2(selectedPlacable->getValueFloatSlider(), 0)});
    }
    selectedPlacable->setValueFloatSlider(mainSlider->value());
}

} // namespace pinvale
