#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The level of the day and its streak.
class levelOfTheDayManager : public Manager {
public:
    static inline Ref<levelOfTheDayManager> Instance;

    void reportLevelSolved();

    // From the server settings.
    bool levelOfTheDayAllowed = true;
    int durationInHoursLotd = 24;
    float checkForNewTime = 60; ///< Seconds between checks for a newer level.
};

} // namespace pinvale
