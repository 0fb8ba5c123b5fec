#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The level of the day and its streak.
class levelOfTheDayManager : public Manager {
public:
    static inline Ref<levelOfTheDayManager> Instance;

    void reportLevelSolved();

    int myStreaks = 0;
    Ref<Text> lotdPrizeText;
    Ref<Text> lotdBonusText;

    // The prize badge and the solved badge of the play panel; exactly one is shown.
    Ref<Object> lotdCoinObject;
    Ref<Object> lotdSolvedObject;

    // From the server settings.
    bool levelOfTheDayAllowed = true;
    int durationInHoursLotd = 24;
    float checkForNewTime = 60; ///< Seconds between checks for a newer level.
};

} // namespace pinvale
