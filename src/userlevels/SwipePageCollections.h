#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Button;

/// Plays the levels of a collection in order.
class SwipePageCollections : public Manager {
public:
    static inline Ref<SwipePageCollections> Instance;

    bool lockedIn = false; ///< No swiping.
    Ref<Button> lockButton;

    bool onSwipePage = false;    ///< The screen is open.
    bool onlyCollection = false; ///< One collection is played on its own, outside the chain.

    Ref<Object> collectionPanel;

    /// Pays the bonus of the collection that has just been completed.
    void ClaimBonus();

    bool OnLockedLevel() const;
    void OnLevelSolved();
    /// Double or nothing was lost.
    void OnPrizeLost();
    void GoBackFromClassic();
    void SetCurrentLevelUI();
    void lockUnlock(bool withSound, bool manual);
};

} // namespace pinvale
