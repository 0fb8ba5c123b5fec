/*
 * Gives each wall-like level object its drawing, its colliders and, in play alone, the component
 * that makes it act. A shape function takes the placable's object, draws on it, adds colliders
 * through the shared helpers and then stops unless the use is Play. The editor therefore shows the
 * same wall without its behaviour, and a miniature is the drawing without colliders. The lever and
 * the turnable wall also store their screw and indicator in the placable.
 */
#include "content/kit/Theme.h"
#include "content/objects/ShapeParts.h"
#include "editor/placableLeverage.h"
#include "editor/placableRotatable.h"
#include "play/obstacles/AppearingObstacle.h"
#include "play/obstacles/DisappearingObstacle.h"
#include "play/obstacles/MovingObstacle.h"
#include "play/obstacles/RotatingObstacle.h"
#include "play/obstacles/additionBlock.h"
#include "play/obstacles/elipseObstacle.h"
#include "play/obstacles/leverageWall.h"
#include "play/obstacles/rotatableObstacle.h"
#include "play/obstacles/switchingObject.h"

namespace pinvale::content {
namespace {

constexpr Vec2 thickPlankSize = objectSize::thickPlank;

// The sprite takes a full size and the collider a radius, so a radius of 0.5 is drawn 1 by 1.
void addDisc(Object& root, ObjectUse use, std::string_view art, float radius) {
    addArt(root, art, Vec2(2 * radius));
    addSolid<CircleCollider>(root, use, radius);
}

void addCross(Object& root, ObjectUse use) {
    // The arm's x is its length and its y its thickness. The drawing is a square as wide as the
    // arm is long, and the second box swaps the two numbers, so that two crossing boxes cover the
    // upright and the level arm.
    constexpr Vec2 arm = objectSize::crossArm;
    addArt(root, "cross", Vec2(arm.x));
    addSolid<BoxCollider>(root, use, arm);
    addSolid<BoxCollider>(root, use, Vec2(arm.y, arm.x));
}

void addTriangle(Object& root, ObjectUse use) {
    // The corners lie 120 degrees apart on a circle of this radius, which makes the sides equal.
    // The drawing spans the circle's full diameter, so its artwork must be centred on the circle
    // and not on the triangle's own height.
    constexpr float radius = objectSize::triangleRadius;
    addArt(root, "triangle", Vec2(2 * radius));
    addSolid<PolygonCollider>(root, use,
                              std::vector{direction(90) * radius, direction(210) * radius, direction(330) * radius});
}

/// The builder weighs a lever by its screw's scale.
Ref<Object> addScrew(Object& root, std::string_view art) {
    const auto screw = root.addChild("screw", {0, 0, overParent});
    // The art is 2 wide within a scale of 0.2, so the screw first shows 0.4 wide in the wall's
    // units. Changing the scale resizes it without touching the sprite.
    screw->setLocalScale(Vec2(0.2f));
    addArt(*screw, art, Vec2(2));
    return screw;
}

} // namespace

void shapeWall(placableObject& placable, ObjectUse use) {
    addBar(*placable.object(), plankSize);
    addSolid<BoxCollider>(*placable.object(), use, plankSize);
}

void shapeRoundWall(placableObject& placable, ObjectUse use) {
    addDisc(*placable.object(), use, "round-wall", objectSize::roundWallRadius);
}

void shapePeg(placableObject& placable, ObjectUse use) {
    addDisc(*placable.object(), use, "peg", objectSize::pegRadius);
}

void shapeEllipse(placableObject& placable, ObjectUse use) {
    constexpr Vec2 size = objectSize::ellipse;
    Object& root = *placable.object();
    root.add<Sprite>(Picture::disc(), size, theme::ink);
    addSolid<EllipseCollider>(root, use, size);
    if (use == ObjectUse::Play) root.add<elipseObstacle>();
}

void shapeNeutralWall(placableObject& placable, ObjectUse use) {
    addBlock(*placable.object(), use, "neutral-wall");
}

void shapeSpinner(placableObject& placable, ObjectUse use) {
    Object& root = *placable.object();
    // Cross and Triangle are picked out by kind; any other kind that comes here gets the paddle.
    if (placable.kind == ObjectKind::Cross) {
        addCross(root, use);
    } else if (placable.kind == ObjectKind::Triangle) {
        addTriangle(root, use);
    } else {
        addBlock(root, use, "paddle", thickPlankSize);
    }
    if (use != ObjectUse::Play) return;
    const auto spinner = root.add<RotatingObstacle>();
    spinner->RotatingSpeed = 1.5f;
    // The spinner is added switched off, with its speed already set for when it is enabled.
    spinner->setEnabled(false);
}

void shapeSlidingWall(placableObject& placable, ObjectUse use) {
    addBlock(*placable.object(), use, "sliding-wall", objectSize::slidingWall);
    if (use != ObjectUse::Play) return;
    MovingObstacle& slider = *placable.object()->add<MovingObstacle>();
    slider.MovementSpeed = {0.03f, 0};
    slider.leftBoundarie = -1;
    slider.RightBoundarie = 1;
}

void shapeDisappearingWall(placableObject& placable, ObjectUse use) {
    addBlock(*placable.object(), use, "disappearing-wall");
    if (use == ObjectUse::Play) placable.object()->add<DisappearingObstacle>();
}

void shapeAppearingWall(placableObject& placable, ObjectUse use) {
    Object& root = *placable.object();
    addArt(root, "appearing-wall", plankSize)->setAlpha(faintAlpha(use));
    // The wall begins as a trigger, which reports contact but stops nothing, in keeping with its
    // faint look. A miniature gets no collider here.
    addTrigger<BoxCollider>(root, use, plankSize);
    if (use == ObjectUse::Play) root.add<AppearingObstacle>();
}

void shapeSwitchingWall(placableObject& placable, ObjectUse use) {
    Object& root = *placable.object();
    // Two kinds share this function. The one flag decides both the look and activeAtStart, so a
    // wall that starts inactive is also drawn faint.
    const bool startsSolid = placable.kind == ObjectKind::SwitchingWall;
    addBlock(root, use, "switching-wall");
    // Relies on addBlock having put the sprite on the root.
    if (!startsSolid) root.get<Sprite>()->setAlpha(faintAlpha(use));
    if (use == ObjectUse::Play) root.add<switchingObject>()->activeAtStart = startsSolid;
}

void shapeAdditionBlock(placableObject& placable, ObjectUse use) {
    Object& root = *placable.object();
    addBlock(root, use, "addition-block", objectSize::additionBlock);
    addGlow(root, Vec2(1.3f), theme::mint);
    if (use == ObjectUse::Play) root.add<additionBlock>();
}

void shapeLever(placableLeverage& placable, ObjectUse use) {
    Object& root = *placable.object();
    addBlock(root, use, "lever");
    placable.screw = addScrew(root, "screw");
    if (use != ObjectUse::Play) return;
    // Without gravity on its body the lever does not fall.
    root.add<Body>(BodySettings{.gravityScale = 0});
    root.add<leverageWall>();
}

void shapeTurnableWall(placableRotatable& placable, ObjectUse use) {
    // The indicator is scaled by 0.1 within the screw's 0.2, so this is the wall's length.
    constexpr Vec2 rangeSize{100};
    Object& root = *placable.object();
    addBlock(root, use, "turnable-wall", thickPlankSize);
    placable.screw = addScrew(root, "knob");
    // The screw already lies at -0.01, so +0.02 within it comes to +0.01, which puts the disc
    // under the wall as well as under the screw.
    placable.canvasTransform = placable.screw->addChild("range", {0, 0, -2 * overParent});
    placable.canvasTransform->setLocalScale(0.1f);
    placable.rotatableArea =
        placable.canvasTransform->add<Image>(Picture::disc(), rangeSize, theme::sky.withAlpha(0.18f));
    placable.rotatableArea->fill = Fill::Clockwise;
    placable.rotatableArea->fillOrigin = 45;
    // Called only once the indicator's transform and image are both stored in the placable.
    placable.setRange(0.25f);
    if (use != ObjectUse::Play) return;
    rotatableObstacle& turning = *root.add<rotatableObstacle>();
    // The play component is given the very indicator that the placable holds, so no second one is
    // made.
    turning.canvasTransform = placable.canvasTransform;
    turning.rotatableArea = placable.rotatableArea;
}

} // namespace pinvale::content
