/*
 * Switches off the controls below its object when a grace begins, and switches the same ones on
 * again once the time is up and the pointer is no longer held.
 */
#include "shell/TapGrace.h"

#include "shell/Countdown.h"

namespace pinvale {

void TapGrace::onEnable() {
    replacedWasLive_ = replaced && replaced->isLive();
    if (onAppearing) holdBack();
}

void TapGrace::onFrame() {
    const bool replacedIsLive = replaced && replaced->isLive();
    // std::exchange stores the new state and returns the old one, so this fires only in the frame
    // that finds `replaced` newly gone.
    if (std::exchange(replacedWasLive_, replacedIsLive) && !replacedIsLive) holdBack();

    countDown(remaining_);
    if (remaining_ <= 0 && !heldBack_.empty() && !pointer().held) letThrough();
}

void TapGrace::holdBack() {
    remaining_ = graceSeconds;
    for (const Ref<Control>& control : object()->allBelow<Control>()) {
        // Skipping controls that are already off keeps letThrough from enabling them later. It
        // also lets a second grace restart the time without listing a control twice.
        if (!control->interactable) continue;
        control->interactable = false;
        heldBack_.push_back(control);
    }
}

void TapGrace::letThrough() {
    for (const Ref<Control>& control : heldBack_) {
        if (control) control->interactable = true;
    }
    heldBack_.clear();
}

} // namespace pinvale
