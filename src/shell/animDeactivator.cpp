/*
 * Cue handlers that hide an object, restart the level or switch off the animator.
 */
#include "shell/animDeactivator.h"

#include "play/Movement2.h"

namespace pinvale {

void animDeactivator::deactivate() {
    (parent ? object()->parent() : object())->hide();
    // Swapped after hiding, so the change is not seen; spriteRenderer is optional.
    if (spriteRenderer) spriteRenderer->picture = sprite;
}

void animDeactivator::Restart() {
    Movement2::instance->Restart();
}

void animDeactivator::deactivateAnimation() {
    get<Animator>()->setEnabled(false);
}

} // namespace pinvale
