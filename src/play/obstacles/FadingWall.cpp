/*
 * Moves the sprite's alpha one step a frame towards what the collider calls for. `settle` skips
 * the fade and starts a short countdown, which `isSettled` reads.
 */
#include "play/obstacles/FadingWall.h"

#include "editor/placableObject.h"
#include "shell/Countdown.h"

namespace pinvale {

void FadingWall::onFrame() {
    countDown(activationTimer);
    fade.advance(*get<Sprite>(), collider());
}

void FadingWall::settle() {
    constexpr float settlingSeconds = 0.01f;
    activationTimer = settlingSeconds;
    get<Sprite>()->setAlpha(fade.alphaFor(collider()));
}

void setDestroyedInPlay(const Component& obstacle, bool destroyed) {
    if (const auto placable = obstacle.get<placableObject>()) placable->destroyedInPlay = destroyed;
}

} // namespace pinvale
