/*
 * Colours both bars of a line by its state, and takes the line off its path's list when it is
 * destroyed, so that the path does not go on listing it.
 */
#include "play/obstacles/connectionLine.h"

#include "play/Registry.h"
#include "play/obstacles/MovementBehaviourV2.h"

namespace pinvale {

void connectionLine::show(State state) {
    xSpriteRenderer->color = ySpriteRenderer->color = state == State::Freezes  ? freezeConnectionColor
                                                      : state == State::Active ? activeConnectionColor
                                                                               : inactiveConnectionColor;
}

void connectionLine::onDestroy() {
    if (movementBehaviourV2) withdraw(movementBehaviourV2->connectionLines, this);
}

} // namespace pinvale
