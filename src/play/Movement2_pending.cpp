// clang-format off
#include "play/Movement2.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Movement2::onWake() {} // PENDING
void Movement2::onStart() {} // PENDING
void Movement2::onFrame() {} // PENDING
auto Movement2::LoadSelectedLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel) -> bool { return {}; } // PENDING
auto Movement2::LoadSelectedLevel(std::string code, int SelectedLevel) -> bool { return {}; } // PENDING
auto Movement2::loadListLevel(int index) -> bool { return {}; } // PENDING
void Movement2::PrepareRestart() {} // PENDING
void Movement2::Restart() {} // PENDING
void Movement2::tryRestart() {} // PENDING
void Movement2::collectionsRestart() {} // PENDING
void Movement2::TryConsumeLives() {} // PENDING
void Movement2::disableSwipePageRestartPanel() {} // PENDING
void Movement2::PerformCollision(Ref<Collider> other) {} // PENDING
void Movement2::addBounce() {} // PENDING
void Movement2::OpenTheWall() {} // PENDING
void Movement2::CloseTheWall() {} // PENDING
void Movement2::resetProtectorWalls() {} // PENDING
void Movement2::onContactBegin(Ref<Collider> other) {} // PENDING
void Movement2::onTriggerBegin(Ref<Collider> other) {} // PENDING
void Movement2::ResetAllObstacles() {} // PENDING
void Movement2::releaseMirror() {} // PENDING
auto Movement2::checkForSwingingBalls() -> bool { return {}; } // PENDING
void Movement2::NextLevel() {} // PENDING
void Movement2::NextCode() {} // PENDING
void Movement2::SetNewText() {} // PENDING
void Movement2::PlayCounterShineAnimation(float startTime) {} // PENDING
void Movement2::startShineAnim() {} // PENDING
void Movement2::startShineAnimCollection() {} // PENDING
void Movement2::updateSlider(bool updateAchievement) {} // PENDING
auto Movement2::returnLevelProgress() -> int { return {}; } // PENDING
auto Movement2::returnLevelProgressHalloween() -> int { return {}; } // PENDING
auto Movement2::returnLevelProgressChristmas() -> int { return {}; } // PENDING
void Movement2::PlayLevelMode() {} // PENDING
void Movement2::closeLevelPanel() {} // PENDING
void Movement2::openSelectionPanel(bool open) {} // PENDING
void Movement2::openSpecialsPanel(bool open) {} // PENDING
void Movement2::openBestOfSelectionPanel(bool open) {} // PENDING
void Movement2::GoBackToStart() {} // PENDING
void Movement2::BactToSelect() {} // PENDING
auto Movement2::restartPanelsActive() const -> bool { return {}; } // PENDING
auto Movement2::GetOrtographicSize() const -> float { return {}; } // PENDING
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
void Movement2::playLevelOfTheDay(const BackEnd::UGCLevel& level) {} // PENDING
void Movement2::backFromLevelOfTheDay() {} // PENDING
void Movement2::playLevelChallangeLevel(const BackEnd::UGCLevel& level) {} // PENDING
void Movement2::QuitChallange() {} // PENDING
void Movement2::openCodeMenu() {} // PENDING
void Movement2::closeCodeMenu() {} // PENDING
void Movement2::activateTimer() {} // PENDING
void Movement2::activateTimerPanel(bool activation) {} // PENDING
void Movement2::onTimeInput() {} // PENDING
void Movement2::activateOutOfTimePanel(bool activate) {} // PENDING
void Movement2::openCreativeMenu() {} // PENDING
void Movement2::closeCreativeMenu() {} // PENDING
void Movement2::loadCreativeLevel() {} // PENDING
void Movement2::backToEdit() {} // PENDING
void Movement2::disableLevelCreator() {} // PENDING
void Movement2::generateHintCode() {} // PENDING
void Movement2::createHintLines(LevelsSetting& level) {} // PENDING
void Movement2::adoptLevel(const LevelsSetting& level) {} // PENDING
void Movement2::adoptPaths(const LevelsSetting& level) {} // PENDING
void Movement2::beginAttempt() {} // PENDING
void Movement2::refuseLevel() {} // PENDING
void Movement2::showLevelTitle() {} // PENDING
void Movement2::showCounter() {} // PENDING
void Movement2::stopTrail() {} // PENDING
void Movement2::stopScoring() {} // PENDING
void Movement2::storeBounceTotal() {} // PENDING
void Movement2::keepHouse() {} // PENDING
auto Movement2::solveDelay() const -> float { return {}; } // PENDING
void Movement2::trackVelocity() {} // PENDING
auto Movement2::ignores(Ref<Collider> other) const -> bool { return {}; } // PENDING
void Movement2::countBounce() {} // PENDING
void Movement2::resetBarrier() {} // PENDING
void Movement2::openBarrierAtOnce() {} // PENDING
void Movement2::animateBarrier() {} // PENDING
void Movement2::fadeInProtectorWalls() {} // PENDING
void Movement2::releaseStopSpot() {} // PENDING
void Movement2::stopMovingWalls() {} // PENDING
void Movement2::runSolveSequence() {} // PENDING
void Movement2::handOverSolve() {} // PENDING
void Movement2::finishTestPlay() {} // PENDING
void Movement2::finishCodeLevel() {} // PENDING
void Movement2::countRunProgress() {} // PENDING
auto Movement2::completeRunIfOver() -> bool { return {}; } // PENDING
void Movement2::turnStoredPage() {} // PENDING
void Movement2::finishList() {} // PENDING
auto Movement2::slideToNextLevel() -> bool { return {}; } // PENDING
void Movement2::beginSlidInAttempt() {} // PENDING
void Movement2::animateCounterShine() {} // PENDING
auto Movement2::shineStartTime() const -> float { return {}; } // PENDING
auto Movement2::rangeLength(int range) const -> int { return {}; } // PENDING
void Movement2::showGamePanelOfMode() {} // PENDING
void Movement2::showRestartPanelOfMode() {} // PENDING
void Movement2::hideResultPanels() {} // PENDING
void Movement2::showCodeTimer(bool shown) {} // PENDING
void Movement2::returnCamera() {} // PENDING
void Movement2::startModes() {} // PENDING
void Movement2::updateModes() {} // PENDING
void Movement2::finishRaceIfOver() {} // PENDING

} // namespace pinvale
