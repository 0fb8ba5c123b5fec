/*
 * A bounce swaps the idle flame for the flipbook, which steps down from its current picture to the
 * first, climbs back to the last and then hides again.
 */
#include "economy/fireBall.h"

namespace pinvale {

void fireBall::onWake() {
    timer = frameTime;
    currFrame = static_cast<int>(sprites.size()) - 1;
}

void fireBall::OnCollision() {
    dir = -1;
    showFlipbook(true);
}

void fireBall::showFlipbook(bool shown) {
    animator->get<Sprite>()->setEnabled(!shown);
    spriteRenderer->setActive(shown);
}

void fireBall::onStep() {
    if (!spriteRenderer->isActive() || --timer > 0) return;

    const int next = currFrame + dir;
    if (next >= std::ssize(sprites)) return showFlipbook(false);
    if (next < 0) {
        // The timer stays spent here, so the very next step moves on upwards.
        dir = 1;
    } else {
        currFrame = next;
        timer = frameTime;
    }
    spriteRenderer->picture = sprites[currFrame];
}

} // namespace pinvale
