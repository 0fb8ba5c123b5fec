// clang-format off
#include "economy/skin.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void skin::Reset() {} // PENDING
void skin::OnFail() {} // PENDING
void skin::OnBallDown() {} // PENDING
void skin::OnBallDrag() {} // PENDING
void skin::OnBallUp() {} // PENDING
void skin::OnBallCollision(Vec2 previousVelocity) {} // PENDING

} // namespace pinvale
