// clang-format off
#include "play/BallLouncher.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void BallLouncher::StartLouncher() {} // PENDING
void BallLouncher::ResetPositions() {} // PENDING
void BallLouncher::ResetPositions(Vec2 spot) {} // PENDING
void BallLouncher::ResetJustPositions(Vec2 spot) {} // PENDING
void BallLouncher::NextPositions() {} // PENDING
void BallLouncher::fitBox(float zoom) {} // PENDING
void BallLouncher::forgetStartWalls() {} // PENDING
void BallLouncher::DisableBalls() {} // PENDING
void BallLouncher::setSkins() {} // PENDING
void BallLouncher::Down(Vec2 screenPoint) {} // PENDING
void BallLouncher::Drag(Vec2 screenPoint, bool AI) {} // PENDING
void BallLouncher::Up() {} // PENDING
void BallLouncher::onEnable() {} // PENDING
void BallLouncher::onStart() {} // PENDING
void BallLouncher::onStep() {} // PENDING
void BallLouncher::onFrame() {} // PENDING
void BallLouncher::onPointerDown() {} // PENDING
void BallLouncher::onPointerDrag() {} // PENDING
void BallLouncher::onPointerUp() {} // PENDING
auto BallLouncher::isSliding() const -> bool { return {}; } // PENDING
auto BallLouncher::isCountingDown() const -> bool { return {}; } // PENDING
auto BallLouncher::panelsAllowPlay() const -> bool { return {}; } // PENDING
void BallLouncher::beginAiming() {} // PENDING
void BallLouncher::chooseTolerance() {} // PENDING
void BallLouncher::recordLastPlayed() const {} // PENDING
void BallLouncher::placeDots() {} // PENDING
void BallLouncher::setResetButtons(bool on) {} // PENDING
void BallLouncher::launch(Vec2 pull) {} // PENDING
void BallLouncher::refuseShot() {} // PENDING
void BallLouncher::showRefusal(std::string message, float duration) {} // PENDING
void BallLouncher::seatBall() {} // PENDING
void BallLouncher::restoreBallSize() {} // PENDING
void BallLouncher::keepSpeed() {} // PENDING

} // namespace pinvale
