/*
 * Stretches along x only; a change that would fall below minScaleX is dropped whole, leaving total
 * and scale in step.
 */
#include "editor/placableTeleport2.h"

namespace pinvale {

void placableTeleport2::changeScaleX(float scaleChange, bool) {
    if (startChangeX * scaleChange < minScaleX) return;
    totalChangeX = startChangeX * scaleChange;
    setScaleX(*object(), startScaleX * scaleChange);
}

} // namespace pinvale
