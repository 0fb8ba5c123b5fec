/*
 * Holds a flag that `set` changes at once and `setAfter` raises later, through the countdown in
 * `onFrame`.
 */
#pragma once

#include "platform/Platform.h"
#include "shell/Countdown.h"

namespace pinvale {

/// Lets an extra ball act on obstacles.
class reactableObject : public Component {
public:
    bool reactable = false;

    // Clearing the timer drops a pending `setAfter`.
    void set(bool value) {
        reactable = value;
        reactableTimer = 0;
    }
    void setAfter(float seconds) { reactableTimer = seconds; }

    void onFrame() override {
        if (countDown(reactableTimer)) reactable = true;
    }

private:
    float reactableTimer = 0;
};

} // namespace pinvale
