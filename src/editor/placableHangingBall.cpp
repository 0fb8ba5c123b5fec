/*
 * Passes one ornament digit to the object and to whichever wearers are present, so that they
 * agree.
 */
#include "editor/placableHangingBall.h"

#include "economy/swingingBallSkin.h"
#include "play/obstacles/spiderLauncher.h"

namespace pinvale {

void placableHangingBall::readOwnDigit(int digit) {
    ornamentIndex = digit;
    if (spiderLauncher) spiderLauncher->ornamentIndex = digit;
    if (swingingBallSkin) swingingBallSkin->ornamentIndex = digit;
}

} // namespace pinvale
