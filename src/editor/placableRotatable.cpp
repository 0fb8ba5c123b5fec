/*
 * Shows the turning range as a filled arc that follows the wall's angle and size.
 */
#include "editor/placableRotatable.h"

namespace pinvale {

void placableRotatable::setRange(float range) {
    rotatableArea->fillAmount = range;
    // A range of 0.25 gives 45 - 45 = 0 degrees and 0.5 gives 45, to which the wall's angle is
    // added.
    canvasTransform->setAngle(180 * range - 45 + object()->angle());
}

void placableRotatable::changeScaleX(float scaleChange, bool fromMovement) {
    PivotedPlacable::changeScaleX(scaleChange, fromMovement);
    canvasTransform->setLocalScale(0.1f * object()->localScale().x);
}

} // namespace pinvale
