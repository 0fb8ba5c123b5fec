#include "editor/PlacableTeleport.h"

namespace pinvale {

Ref<PlacableTeleport> PlacableTeleport::getOtherPlacableTeleport() const {
    if (linkedGameObjects.empty() || !linkedGameObjects.front()) return otherPlacableTeleport;
    return linkedGameObjects.front()->get<PlacableTeleport>();
}

Ref<placableObject> PlacableTeleport::scaleOwner() {
    const Ref<PlacableTeleport> other = getOtherPlacableTeleport();
    return !isFirts && other ? other : this;
}

void PlacableTeleport::changeScaleX(float scaleChange, bool fromMovement) {
    const Ref<PlacableTeleport> other = getOtherPlacableTeleport();
    if (!isFirts) {
        // A code can pair two second portals, which would pass the request to and fro for ever.
        if (other && other->isFirts) other->changeScaleX(scaleChange, fromMovement);
        return;
    }
    const float change = takeChangeX(scaleChange);
    const float width = change * startScaleX * snapping(totalChangeX, fromMovement);
    setScaleX(*object(), width);
    if (other) setScaleX(*other->object(), width);
}

} // namespace pinvale
