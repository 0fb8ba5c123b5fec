#pragma once

#include "play/obstacles/actionButton.h"

namespace pinvale {

/// A button whose linked paths run only while it is held.
class MovementButton : public actionButton {
public:
    void ResetObject() override;

protected:
    using Signal = void (MovementBehaviourV2::*)();

    MovementButton(Signal onDown, Signal onUp) : onDown_(onDown), onUp_(onUp) {}

private:
    void press() override;
    void release() override;

    Signal onDown_;
    Signal onUp_;
    bool down = false;
};

class forwardMovementButton : public MovementButton {
public:
    forwardMovementButton();
};

class reverseMovementButton : public MovementButton {
public:
    reverseMovementButton();
};

} // namespace pinvale
