/*
 * Records the wall's total x change and leaves the scaling itself to levelCreator.
 */
#include "editor/PlacableRedWall.h"

#include "levelcode/levelCreator.h"

namespace pinvale {

void PlacableRedWall::changeScaleX(float scaleChange, bool) {
    totalChangeX = startChangeX * scaleChange;
    levelCreator::instance->changeRedWallScaleChange(scaleChange);
}

} // namespace pinvale
