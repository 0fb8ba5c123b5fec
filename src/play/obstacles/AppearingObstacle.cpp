/*
 * Uses the collider's trigger state as the wall's own state.
 */
#include "play/obstacles/AppearingObstacle.h"

#include "play/obstacles/Touchers.h"
#include "shell/SoundMaker.h"

namespace pinvale {

void AppearingObstacle::ResetObject() {
    collider().setTrigger(true);
    settle();
}

void AppearingObstacle::onTriggerEnd(Ref<Collider> other) {
    // Reacts when the ball leaves, so the wall doesn't close on it.
    if (!isSettled() || !collider().isTrigger() || !isBallInPlay(*other)) return;
    collider().setTrigger(false);
    SoundMaker::instance->playAppearing();
}

} // namespace pinvale
