#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Wobbles its object about z. The first and the last swing are half swings, so it ends upright.
class UIShaker : public Component {
public:
    float shakeSpeed = 240; ///< Degrees a second.
    float angle = 24;       ///< Degrees of a full swing.
    int shakeNum = 5;       ///< Swings in a wobble.

    void shake();

    void onEnable() override;
    void onFrame() override;

private:
    float angleCounter_ = 0;
    float dir_ = -1;
    int shakeCount_ = 0;
};

} // namespace pinvale
