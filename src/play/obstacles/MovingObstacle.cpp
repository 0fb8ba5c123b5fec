/*
 * Slides the object by a step scaled to the frame's length and turns it at its bounds. Each
 * enabling goes back to the position and direction recorded in `onWake`.
 */
#include "play/obstacles/MovingObstacle.h"

#include "play/obstacles/Standstill.h"

namespace pinvale {

void MovingObstacle::ResetTransform() {
    if (!isLive()) return;
    object()->setLocalPosition(StartPosition);
    direction = StartDirection;
}

void MovingObstacle::onWake() {
    StartPosition = object()->localPosition();
    StartDirection = direction;
}

void MovingObstacle::onEnable() {
    Registered::onEnable();
    movement = true;
    ResetTransform();
}

void MovingObstacle::onFrame() {
    if (!movement || isPlayFrozen()) return;
    const bool forward = direction != 0;
    const Vec2 step = MovementSpeed * (frameSeconds / tuningTick);
    object()->setPosition(Vec2(object()->position()) + (forward ? step : -step));

    const float place = object()->localPosition()[axis == 0 ? 0 : 1];
    // Only the bound ahead is tested, so a wall that overshoots 3 to 3.1 turns once and is not
    // turned again in the next frame.
    if (forward ? place > RightBoundarie : place < leftBoundarie) direction = forward ? 0 : 1;
}

} // namespace pinvale
