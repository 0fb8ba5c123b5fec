/*
 * Scales the wall piece while its mark keeps its size: remeberScale notes the mark's size along
 * with the piece's, and each scaling restores it afterwards, since a child would otherwise stretch
 * along.
 */
#include "editor/placableActivation.h"

namespace pinvale {

void placableActivation::changeScaleX(float scaleChange, bool fromMovement) {
    const float change = takeChangeX(scaleChange);
    setScaleX(*object(), change * startScaleX * snapping(totalChangeX, fromMovement));
    markSize_.restore(*mark);
}

void placableActivation::changeScaleY(float scaleChange, bool) {
    setScaleY(*object(), takeChangeY(scaleChange) * startScaleY);
    markSize_.restore(*mark);
}

void placableActivation::remeberScale() {
    placableObject::remeberScale();
    markSize_.remember(*mark);
}

} // namespace pinvale
