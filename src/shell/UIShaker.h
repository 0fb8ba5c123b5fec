#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Wobbles its object about z. The first and the last swing are half swings, so it ends upright.
class UIShaker : public Component {
public:
    float shakeSpeed = 240; ///< Degrees a second.
    float angle = 24;       ///< Degrees of a full swing.
    int shakeNum = 5;       ///< Swings in a wobble.
    float angleCounter = 0; ///< Degrees swung in this swing.
    int dir = -1;
    int shakeCount = 0; ///< Swings left.

    void shake();

    void onEnable() override;
    void onFrame() override;
};

} // namespace pinvale
