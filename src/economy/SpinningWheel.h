#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A prize wheel.
class SpinningWheel : public Manager {
public:
    static inline Ref<SpinningWheel> Instance;

    /// Opens the daily wheel unless it has been played today.
    void TryOpenWheel();
};

} // namespace pinvale
