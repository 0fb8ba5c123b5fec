#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The level of the day and its streak.
class levelOfTheDayManager : public Manager {
public:
    static inline Ref<levelOfTheDayManager> Instance;

    void reportLevelSolved();
};

} // namespace pinvale
