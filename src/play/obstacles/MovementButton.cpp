/*
 * Passes presses and releases to the linked paths through the member functions that each subclass
 * picks. `ResetObject` attaches the paths, which then stand still until a press, and `down` drops
 * a release that had no press.
 */
#include "play/obstacles/MovementButton.h"

#include "play/obstacles/MovementBehaviourV2.h"

namespace pinvale {

void MovementButton::ResetObject() {
    actionButton::ResetObject();
    tellPaths(&MovementBehaviourV2::attachMoveButton);
    down = false;
}

void MovementButton::press() {
    tellPaths(onDown_);
    down = true;
}

void MovementButton::release() {
    if (std::exchange(down, false)) tellPaths(onUp_);
}

forwardMovementButton::forwardMovementButton()
    : MovementButton(&MovementBehaviourV2::OnForward, &MovementBehaviourV2::OnForwardUp) {}

reverseMovementButton::reverseMovementButton()
    : MovementButton(&MovementBehaviourV2::OnReverse, &MovementBehaviourV2::OnReverseUp) {}

} // namespace pinvale
