#pragma once

#include "userlevels/SwipePage.h"

namespace pinvale {

/// Plays the levels of a collection in order.
class SwipePageCollections : public SwipePage {
public:
    static inline Ref<SwipePageCollections> Instance;

    bool onlyCollection = false; ///< One collection is played on its own, outside the chain.

    Ref<Object> collectionPanel;
    Ref<Object> collectionCompletedPanel;
    Ref<Object> normalRewardPanel; ///< Its buttons, for when there is no wheel.

    /// Pays the bonus of the collection that has just been completed.
    void ClaimBonus();

    bool OnLockedLevel() const;
    void OnLevelSolved();
    /// Double or nothing was lost.
    void OnPrizeLost();
    void GoBackFromClassic();
    void SetCurrentLevelUI();
    void setLevelUI(std::shared_ptr<BackEnd::UGCLevel> level, userLevel& slot) override;
};

} // namespace pinvale
