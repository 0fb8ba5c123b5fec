// clang-format off
#include "userlevels/userLevel.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void userLevel::clearCard() const {} // PENDING
void userLevel::showPrize(double prize) const {} // PENDING
void userLevel::setShown(bool shown) const {} // PENDING

} // namespace pinvale
