// clang-format off
#include "userlevels/SwipePageCollections.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

// Gives seven methods of the collection screen bodies without any effect; the one that returns a
// value, `OnLockedLevel`, yields false, and the others ignore their arguments and leave all state
// alone.
void SwipePageCollections::ClaimBonus() {} // PENDING
auto SwipePageCollections::OnLockedLevel() const -> bool { return {}; } // PENDING
void SwipePageCollections::OnLevelSolved() {} // PENDING
void SwipePageCollections::OnPrizeLost() {} // PENDING
void SwipePageCollections::GoBackFromClassic() {} // PENDING
void SwipePageCollections::SetCurrentLevelUI() {} // PENDING
void SwipePageCollections::setLevelUI(std::shared_ptr<BackEnd::UGCLevel> level, userLevel& slot) {} // PENDING

} // namespace pinvale
