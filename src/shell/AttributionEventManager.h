#pragma once

#include "platform/Platform.h"

namespace pinvale {

class AttributionEventManager : public Manager {
public:
    static inline Ref<AttributionEventManager> Instance;

    /// `levelCount` is how many levels the player has solved in all.
    void LogLevelSolved(int levelCount);
};

} // namespace pinvale
