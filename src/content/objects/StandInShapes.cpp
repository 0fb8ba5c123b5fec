// PENDING: stand-ins. Delete each as its real shape is written, and this file with the last.
#include "content/objects/ObjectShapes.h"

#include "editor/PlacableDoor.h"
#include "editor/PlacableTeleport.h"
#include "editor/placableActionButton.h"
#include "editor/placableActivation.h"
#include "editor/placableBallStop.h"
#include "editor/placableHangingBall.h"
#include "editor/placableKey.h"
#include "editor/placableLeverage.h"
#include "editor/placableObject.h"
#include "editor/placableParent.h"
#include "editor/placablePhysicsBall.h"
#include "editor/placableRotatable.h"
#include "editor/placableTeleport2.h"

namespace pinvale::content {
namespace {

// Flattens the object to a tenth of its width in height and adds a sprite and a box at their
// default sizes. The object is returned so that a caller can hang children on it; those children
// inherit the 1 by 0.1 scale.
Ref<Object> plank(placableObject& placable) {
    placable.object()->setLocalScale(Vec2(1, 0.1f));
    placable.object()->add<Sprite>();
    placable.object()->add<BoxCollider>();
    return placable.object();
}

} // namespace

void shapeWall(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeRoundWall(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapePeg(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeEllipse(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeNeutralWall(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeLaser(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeSpinner(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeSlidingWall(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeDisappearingWall(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeAppearingWall(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeSwitchingWall(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeAdditionBlock(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeMinimizer(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeMirror(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeStopSpot(placableBallStop& placable, ObjectUse) {
    // The mark is a child of the plank, so it moves and scales with it, and the placable keeps the
    // reference through which it is reached later.
    placable.mark = plank(placable)->addChild("mark");
}
void shapeLever(placableLeverage& placable, ObjectUse) {
    // The screw is stored before setScrewValue is called, so that the value is set with the screw
    // already in place.
    placable.screw = plank(placable)->addChild("screw");
    placable.setScrewValue(0.5f);
}
void shapeTurnableWall(placableRotatable& placable, ObjectUse) {
    placable.screw = plank(placable)->addChild("screw");
    // Each line hangs its part on the one stored just before, giving wall, screw, range and image
    // in turn, so the order of these lines is fixed. The range follows the screw in place and
    // scale.
    placable.canvasTransform = placable.screw->addChild("range");
    placable.rotatableArea = placable.canvasTransform->add<Image>();
}
void shapePortal(PlacableTeleport& placable, ObjectUse) {
    plank(placable);
}
void shapeTwinPortal(placableTeleport2& placable, ObjectUse) {
    plank(placable);
}
void shapeKey(placableKey& placable, ObjectUse) {
    plank(placable);
}
void shapeDoor(PlacableDoor& placable, ObjectUse) {
    // Walks over the addresses of the fields, so that writing through the pointer fills the door's
    // own references. The children share the name "part" and can be told apart only by the field
    // that holds them. The door's root gets no sprite or box of its own, unlike the shapes made
    // with plank.
    for (Ref<Object>* part : {&placable.leftbar, &placable.rightbar, &placable.mainHandle, &placable.leftHandleHolder,
                              &placable.rightHandleHolder, &placable.leftHandle, &placable.rightHandle})
        *part = placable.object()->addChild("part");
    // Needs the loop above to have filled mainHandle. The laser hangs on that handle, so it goes
    // wherever the handle is moved.
    placable.mainHandle->addChild("laser");
}
void shapeSwingingBall(placableHangingBall& placable, ObjectUse) {
    plank(placable);
}
void shapeLooseBall(placablePhysicsBall& placable, ObjectUse) {
    plank(placable);
}
void shapeSnowball(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeHoldButton(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeButtonPiece(placableActivation& placable, ObjectUse) {
    // Keeps the mark within reach of the placable, in the same way as the stop spot does.
    placable.mark = plank(placable)->addChild("mark");
}
void shapeActionButton(placableActionButton& placable, ObjectUse) {
    plank(placable);
}
void shapeGravityButton(placableObject& placable, ObjectUse) {
    plank(placable);
}
void shapeGroup(placableParent& placable, ObjectUse) {
    plank(placable);
}

} // namespace pinvale::content
