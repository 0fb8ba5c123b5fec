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
    for (const int axis : {0, 1}) setHandleReach(axis, 2 * startScalerPos);
    // The exit's handle stands at its end, where a finger looks for it; a short exit's would be far out in the frame.
    if (isRedWall) setHandleReach(0, redWall->localScale().x * zoomScale(zoomIndex));
    placeHandles();

    rotator->setRotation(selectedPlacable->totalRot);
    liftSelection();
    selectedPlacable->activateAdditionalUI();
}

void levelCreator::placeHandles() {
    const Object& object = *selectedPlacable->object();
    for (const Ref<Object>& handles : {scalerObject, rotatorObject}) {
        handles->setPosition(Vec2(object.position()));
        handles->setAngle(object.angle());
    }
}

void levelCreator::hideHandles() {
    setAllActive({scalerObject, rotatorObject}, false);
}

bool levelCreator::isHandle(Ref<Object> object) const {
    return object == xScalerHandle || object == yScalerHandle || object == rotatorObject;
}

void levelCreator::setHandleReach(int axis, float reach) {
    const Vec2 along = axis == 0 ? Vec2(1, 0) : Vec2(0, 1);
    Object& bar = *(axis == 0 ? xScalerBar : yScalerBar);
    (axis == 0 ? xScalerHandle : yScalerHandle)->setLocalPosition(along * reach);
    bar.setLocalPosition(along * reach / 2.0f);
    bar.setLocalScale(Vec2(reach / 2, bar.localScale().y));
}

void levelCreator::dragDial(Vec2 touch) {
    recordGesture(changeType::Rotated);
    rotator->turnTo(touch);
    selectedPlacable->totalRot = rotator->GetTotalRotation();
    selectedPlacable->object()->setLocalAngle(selectedPlacable->totalRot);
    placeHandles();
}

void levelCreator::dragScaleHandle(Vec2 touch) {
    const bool isRedWall = isAnyOf<PlacableRedWall>(selectedPlacable);
    recordGesture(isRedWall ? changeType::RedWallChanged : changeType::Scaled);

    const int axis = selectedObject == xScalerHandle ? 0 : 1;
    const Vec2 along = direction(scalerObject->angle() + (axis == 0 ? 0.0f : 90.0f));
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
    if (!std::exchange(mainValueChanged, true)) {
        addChange({changeType::SliderValue, selectedPlacable, Vec2(selectedPlacable->getValueFloatSlider(), 0)});
    }
    selectedPlacable->setValueFloatSlider(mainSlider->value());
}

} // namespace pinvale
