#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The feeds of player-made levels.
class swipePageLogic : public Manager {
public:
    static inline Ref<swipePageLogic> instance;

    bool onSwipePage = false; ///< A feed is open.
    bool lockedIn = false;    ///< No swiping.

    void OnLevelSolved();
    void lockUnlock(bool withSound, bool manual);
    void saveCurrentCode();
    void saveCurrentCodeLevelCreator();
};

} // namespace pinvale
