/*
 * Swings the object to and fro by adding up degrees turned, and reverses whenever a swing is full.
 */
#include "shell/UIShaker.h"

namespace pinvale {

void UIShaker::onEnable() {
    shakeCount = 0;
    object()->setLocalAngles(Vec3(0));
}

void UIShaker::shake() {
    shakeCount = shakeNum;
    dir = -1;
    angleCounter = angle / 2;
}

void UIShaker::onFrame() {
    if (shakeCount <= 0) return;
    const float turn = shakeSpeed * frameSeconds;
    object()->setLocalAngle(object()->localAngle() + turn * dir);
    angleCounter += turn;
    if (angleCounter <= angle) return;

    dir = -dir;
    --shakeCount;
    angleCounter = shakeCount == 1 ? angle / 2 : 0;
    // Each swing overshoots by part of a frame's turn, so the angle is reset rather than trusted
    // to sum to zero.
    if (shakeCount == 0) object()->setLocalAngles(Vec3(0));
}

} // namespace pinvale
