/*
 * Multiplies the accepted change, the start scale and the snapping factor into one number for both
 * axes, which keeps the proportions.
 */
#include "editor/placableOneDimensionObject.h"

namespace pinvale {

void placableOneDimensionObject::changeScaleX(float scaleChange, bool fromMovement) {
    const float change = takeChangeX(scaleChange);
    object()->setLocalScale(Vec2(change * startScaleX * snapping(totalChangeX, fromMovement)));
}

} // namespace pinvale
