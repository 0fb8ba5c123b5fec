#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Counts the solved levels of the built-in sets.
class levelProgressManager : public Manager {
public:
    static inline Ref<levelProgressManager> Instance;

    int getTotalLevelProgress();
    int getChristmasProgressNumber();
    int getHalloweenProgressNumber();
};

} // namespace pinvale
