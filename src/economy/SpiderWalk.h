#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A spider that walks up and down one side of the frame.
class SpiderWalk : public Component {
public:
    int side = 0; ///< See ExitSide.
    float boundL = 0;
    float boundR = 0;
    float walkSpeed = 0;
    float AverageWalkTime = 0;
    float AverageStopTime = 0;
    float TimeRandomization = 0;

    bool isInBounds() const;
    void placeInBounds();
    void randomizeSpider();
};

} // namespace pinvale
