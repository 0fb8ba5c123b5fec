/*
 * Compares the collider found under a press with its own one.
 */
#include "shell/WorldButton.h"

namespace pinvale {

void WorldButton::onFrame() {
    if (!pointer().pressed || !collider) return;
    if (physics().colliderAt(pointer().worldPosition()) == collider) callIfSet(onClickAction);
}

} // namespace pinvale
