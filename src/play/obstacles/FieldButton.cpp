#include "play/obstacles/FieldButton.h"

#include "play/Sling.h"

namespace pinvale {

void FieldButton::onStart() {
    // In front of the launcher, so that it takes a press on both.
    constexpr float depth = -1;
    object()->setZ(depth);
}

void FieldButton::onPointerDown() {
    press();
    showPressed(true);
    putLifeAtStake();
}

void FieldButton::onPointerUp() {
    release();
    showPressed(false);
}

} // namespace pinvale
