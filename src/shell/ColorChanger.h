#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Blinks the picture on its object between two colours.
class ColorChanger : public Component {
public:
    Color Color1;
    Color Color2;
    float TimeInterval = 0.5f; ///< Seconds.

    void onStart() override { secondsLeft_ = TimeInterval; }
    void onFrame() override;

private:
    float secondsLeft_ = 0;
};

} // namespace pinvale
