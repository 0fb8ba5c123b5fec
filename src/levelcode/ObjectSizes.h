#pragma once

#include "platform/core/Math.h"

// The sizes of the kinds of level object at their templates' scale, in world units: a level code's scales are factors
// on these. The objects' art and colliders are built from them, and the level tools trace the same shapes.
namespace pinvale::objectSize {

/// A wall, and every kind that is drawn as one.
inline constexpr Vec2 plank{2, 0.2f};
/// A paddle and a turnable wall.
inline constexpr Vec2 thickPlank{2, 0.24f};
inline constexpr Vec2 slidingWall{1, thickPlank.y};
inline constexpr float roundWallRadius = 0.5f;
inline constexpr float pegRadius = 0.12f;
inline constexpr Vec2 ellipse{1.4f, 0.8f};
/// Each of a cross's two arms; the second is turned a quarter.
inline constexpr Vec2 crossArm{1.4f, 0.2f};
/// From the centre to each corner.
inline constexpr float triangleRadius = 0.6f;
inline constexpr Vec2 additionBlock{0.5f};
/// A laser's, and a door's at half its length.
inline constexpr Vec2 beam{2, 0.1f};
inline constexpr float keyRadius = 0.25f;
inline constexpr float minimizerRadius = 0.35f;
inline constexpr float stopSpotRadius = 0.7f;

// A portal is scaled by its half width, so that its mouth and back are 2 long.
inline constexpr float portalHalfWidth = 0.6f;
/// The trigger that sends the ball on.
inline constexpr Vec2 portalMouth{2, 0.2f};
/// The solid bar behind the mouth, and how far behind it lies.
inline constexpr Vec2 portalBack{2, 0.1f};
inline constexpr float portalBackDepth = 0.15f;
/// How far behind a twin portal its partner stands, turned about.
inline constexpr float twinPortalLeap = 1.2f;

// A door: a beam across its opening, a bar beside it on each hand, and a post across the outer end of each bar. The
// opening and the bars stretch by the door's x scale, the posts by its y scale.
inline constexpr float doorHalfOpening = 0.5f;
inline constexpr Vec2 doorBar{0.3f, 0.134f};
/// A post is thicker than its bar and covers the bar's end: two faces in line would count a bounce twice.
inline constexpr Vec2 doorPost{0.4f, 0.16f};
/// How far a post's middle lies inside the bar's outer end.
inline constexpr float doorPostInset = 0.067f;

/// A mirror's pane, which the ball passes through; the core that turns it is far thinner.
inline constexpr Vec2 mirrorPane{1.2f, 0.6f};

} // namespace pinvale::objectSize
