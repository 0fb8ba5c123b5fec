/*
 * Gives a hanging ball the pictures of the selected swinging skin and, if it hangs on a string
 * without a launcher, sways it once `startTimer` has run out. onFrame() first renews outdated
 * pictures, then either counts down or sways.
 */
#include "economy/swingingBallSkin.h"

#include "economy/shop.h"
#include "shell/Countdown.h"

namespace pinvale {
namespace {

constexpr float swayPerFrame = 0.2f;
constexpr float swayLimit = 5;

} // namespace

void swingingBallSkin::onEnable() {
    if (swaysByItself()) parentObject->setLocalAngles(Vec3(0));
    swingingDir = -1;
    totalRot = 0;
    animIndex = -1;
    dress();
}

void swingingBallSkin::onFrame() {
    // Stays true until dress() succeeds, so a ball that woke before there was a selection tries
    // again each frame.
    if (ornamentIndex != animIndex) dress();
    if (startTimer > 0) {
        countDown(startTimer);
    } else if (swaysByItself()) {
        sway();
    }
}

void swingingBallSkin::dress() {
    const shop& catalogue = *shop::Instance;
    // A ball of the scene itself wakes before the shop has restored its selection.
    if (ornamentIndex < 0 || !catalogue.selectedSkinSwingingBall) return;
    spriteRenderer->picture = catalogue.GetIdleSprite(ornamentIndex);
    if (!noString) webRenderer->picture = catalogue.GetWebSprite(ornamentIndex);
    animIndex = ornamentIndex;
}

void swingingBallSkin::sway() {
    const float turn = static_cast<float>(swingingDir) * swayPerFrame;
    parentObject->setLocalAngle(parentObject->localAngle() + turn);
    totalRot += turn;
    // Turns round only when the limit is passed in the direction of travel, so once at each end:
    // from 0 down to just past -5, then up to just past 5.
    if (totalRot * static_cast<float>(swingingDir) > swayLimit) swingingDir = -swingingDir;
}

} // namespace pinvale
