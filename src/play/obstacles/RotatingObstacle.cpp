/*
 * Spins the object by frame time, so that a speed of 2 turns it 4 degrees in 0.034 s, and restores
 * its first angle on enabling.
 */
#include "play/obstacles/RotatingObstacle.h"

#include "play/obstacles/Standstill.h"

namespace pinvale {

void RotatingObstacle::ResetTransform() {
    if (isLive()) object()->setLocalAngle(StartRotation);
}

void RotatingObstacle::onEnable() {
    Registered::onEnable();
    rotation = true;
    ResetTransform();
}

void RotatingObstacle::onFrame() {
    if (!rotation || isPlayFrozen()) return;
    object()->setLocalAngle(object()->localAngle() + RotatingSpeed * (frameSeconds / tuningTick));
}

} // namespace pinvale
