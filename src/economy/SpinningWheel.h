#pragma once

#include "economy/WheelSettings.h"
#include "platform/Platform.h"

namespace pinvale {

/// A prize wheel.
class SpinningWheel : public Manager {
public:
    static inline Ref<SpinningWheel> Instance;

    /// Opens the daily wheel unless it has been played today.
    void TryOpenWheel();

    WheelSettings wheelSettings;
    bool valid = false; ///< The sectors are built and the wheel may open.

    void SetupWheel();
};

} // namespace pinvale
