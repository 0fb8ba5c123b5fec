/*
 * Keeps the ball holder's total factor and leaves the actual resizing to the editor.
 */
#include "editor/placableBall.h"

#include "levelcode/levelCreator.h"

namespace pinvale {

void placableBall::changeScaleX(float scaleChange, bool) {
    totalChangeX = startChangeX * scaleChange;
    levelCreator::instance->changeBallHolederSizeChange(scaleChange);
}

} // namespace pinvale
