#pragma once

#include "platform/Platform.h"

namespace pinvale {
class placableActionButton;
class placableActivation;
class placableBallStop;
class PlacableDoor;
class placableHangingBall;
class placableKey;
class placableLeverage;
class placableObject;
class placableParent;
class placablePhysicsBall;
class placableRotatable;
class PlacableTeleport;
class placableTeleport2;
} // namespace pinvale

// What each kind of level object is made of. The table in content/levels/ObjectTemplates.cpp creates a named and
// tagged root, outside the tree, with the kind's placable on it. The function here gives that root its base scale,
// art, colliders and play components, and sets the placable's parts and scale limits; kinds that share a function
// differ by `placable.kind`. A builder then poses and scales the object before anything on it wakes.
//
// A plain `placableObject` takes its x factor as its x scale, so its base x scale must be 1.
namespace pinvale::content {

enum class ObjectUse {
    Play,      ///< Art, colliders and the components that play it.
    Editor,    ///< Art, and colliders to pick it by.
    Miniature, ///< Art alone, though a group still gathers its members.
};

void shapeWall(placableObject& placable, ObjectUse use);
void shapeRoundWall(placableObject& placable, ObjectUse use);
void shapePeg(placableObject& placable, ObjectUse use);
void shapeEllipse(placableObject& placable, ObjectUse use);
void shapeNeutralWall(placableObject& placable, ObjectUse use);
void shapeLaser(placableObject& placable, ObjectUse use);
/// Paddle, cross and triangle. In play each has a disabled `RotatingObstacle`.
void shapeSpinner(placableObject& placable, ObjectUse use);
void shapeSlidingWall(placableObject& placable, ObjectUse use);
void shapeDisappearingWall(placableObject& placable, ObjectUse use);
void shapeAppearingWall(placableObject& placable, ObjectUse use);
/// Both halves of the pair.
void shapeSwitchingWall(placableObject& placable, ObjectUse use);
void shapeAdditionBlock(placableObject& placable, ObjectUse use);
void shapeMinimizer(placableObject& placable, ObjectUse use);
void shapeMirror(placableObject& placable, ObjectUse use);
void shapeStopSpot(placableBallStop& placable, ObjectUse use);
void shapeLever(placableLeverage& placable, ObjectUse use);
void shapeTurnableWall(placableRotatable& placable, ObjectUse use);

/// Both portals of the pair.
void shapePortal(PlacableTeleport& placable, ObjectUse use);
/// The two portals come already paired.
void shapeTwinPortal(placableTeleport2& placable, ObjectUse use);
void shapeKey(placableKey& placable, ObjectUse use);
void shapeDoor(PlacableDoor& placable, ObjectUse use);

void shapeSwingingBall(placableHangingBall& placable, ObjectUse use);
void shapeLooseBall(placablePhysicsBall& placable, ObjectUse use);
void shapeSnowball(placableObject& placable, ObjectUse use);

/// The activation and the deactivation button.
void shapeHoldButton(placableObject& placable, ObjectUse use);
/// Their pieces. The root has the box collider and the sprite.
void shapeButtonPiece(placableActivation& placable, ObjectUse use);
/// The press, forward and reverse button.
void shapeActionButton(placableActionButton& placable, ObjectUse use);
void shapeGravityButton(placableObject& placable, ObjectUse use);
void shapeGroup(placableParent& placable, ObjectUse use);

} // namespace pinvale::content
