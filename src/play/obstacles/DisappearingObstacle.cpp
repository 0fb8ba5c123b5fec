/*
 * Uses the collider's enabled state as the wall's own state.
 */
#include "play/obstacles/DisappearingObstacle.h"

#include "play/obstacles/Touchers.h"
#include "shell/SoundMaker.h"

namespace pinvale {

void DisappearingObstacle::ResetObject() {
    collider().setEnabled(true);
    // Clears the mark that onContactEnd sets, so both must change together with the collider.
    setDestroyedInPlay(*this, false);
    settle();
}

void DisappearingObstacle::onContactEnd(Ref<Collider> other) {
    if (!isSettled() || !collider().isEnabled() || !isBallInPlay(*other)) return;
    collider().setEnabled(false);
    setDestroyedInPlay(*this, true);
    SoundMaker::instance->playDisappearing();
}

} // namespace pinvale
