/*
 * Scales a plank along either axis from its remembered scale, then corrects the screw, which would
 * otherwise stretch along as its child.
 */
#include "editor/PivotedPlacable.h"

namespace pinvale {

void PivotedPlacable::changeScaleX(float scaleChange, bool fromMovement) {
    const float change = takeChangeX(scaleChange);
    setScaleX(*object(), change * startScaleX * snapping(totalChangeX, fromMovement));
    // A screw remembered at scale 1 on a plank of scale 1 goes to 0.5 when the plank reaches 2.
    screwSize_.restore(*screw);
}

void PivotedPlacable::changeScaleY(float scaleChange, bool fromMovement) {
    const float change = takeChangeY(scaleChange);
    setScaleY(*object(), change * startScaleY * snapping(totalChangeY, fromMovement));
    screwSize_.restore(*screw);
}

void PivotedPlacable::remeberScale() {
    placableObject::remeberScale();
    screwSize_.remember(*screw);
}

} // namespace pinvale
