#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Spins a decoration, whatever play is doing.
class rotatingBehaviour : public Component {
public:
    explicit rotatingBehaviour(float degreesPerFrame) : rotationSpeed(degreesPerFrame) {}

    float rotationSpeed;

    void onFrame() override { object()->setLocalAngle(object()->localAngle() + rotationSpeed); }
};

} // namespace pinvale
