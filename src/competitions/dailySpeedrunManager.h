#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Opens the daily speedrun.
class dailySpeedrunManager : public Manager {
public:
    static inline Ref<dailySpeedrunManager> instance;

    // From the server settings.
    bool dailySpeedrunAllowed = true;
    int adsNeeded = 0; ///< Only kept: the run needs no ad.
};

} // namespace pinvale
