// clang-format off
#include "play/Movement2.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Movement2::startSpeedrun(bool useTicket) {} // PENDING
void Movement2::startSpeedrun() {} // PENDING
void Movement2::startDailySpeedrun() {} // PENDING
void Movement2::tryHalloweenSpeedrun() {} // PENDING
void Movement2::tryChristmasSpeedrun() {} // PENDING
void Movement2::activateHalloweenSpeedrunLockedPanel(bool activation) {} // PENDING
void Movement2::activateChristmasSpeedrunLockedPanel(bool activation) {} // PENDING
void Movement2::completeSpeedrun() {} // PENDING
void Movement2::endSpeedrun() {} // PENDING
void Movement2::activateSpeedrunCompletedPanel(bool activation, bool daily) {} // PENDING
void Movement2::closeSpeedrunCompletedPanel() {} // PENDING
void Movement2::setSpeedrunMode(int mode) {} // PENDING
void Movement2::setSpeedrunModeWithoutDots(int mode) {} // PENDING
auto Movement2::isPlaying321Go() const -> bool { return {}; } // PENDING
void Movement2::addTokens(int amount) {} // PENDING
void Movement2::setTokensDisplay() {} // PENDING
auto Movement2::returnSpeedrunTimeText(std::int64_t seconds) -> std::string { return {}; } // PENDING
auto Movement2::returnTimeTextMilliseconds(std::int64_t hundredths) -> std::string { return {}; } // PENDING
void Movement2::deactivateFinishLine() {} // PENDING
void Movement2::setCameraToStartPosition() {} // PENDING
void Movement2::setFailCountMode(int mode) {} // PENDING
void Movement2::startAttemptMode() {} // PENDING
void Movement2::increaseAttemptCount() {} // PENDING
void Movement2::completeAttemptMode() {} // PENDING
void Movement2::endAttempt() {} // PENDING
void Movement2::startNoFailMode() {} // PENDING
void Movement2::completeNoFailMode() {} // PENDING
void Movement2::endNoFail() {} // PENDING
void Movement2::startModes() {} // PENDING
void Movement2::updateModes() {} // PENDING
void Movement2::finishRaceIfOver() {} // PENDING

} // namespace pinvale
