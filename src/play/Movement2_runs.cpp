/*
 * Starts and ends the two list runs that count something other than time: the attempt mode, which
 * counts fails over a chosen range, and the no-fail mode, which goes from the first level to the
 * last of the list. A start sets the run's flag, resets its counters and texts, and only then
 * loads the first level; the matching end function clears the flag and puts the panels back.
 * `leaveRun` is the shared way out for these and for speedruns, used as well when a run turns out
 * to have no first level.
 */
#include "play/Movement2.h"

#include "play/Mode2LevelMenager.h"
#include "shell/ClickBinding.h"
#include "shell/GameModeChanger.h"
#include "shell/UIManager.h"

namespace pinvale {
namespace {

// The comparison yields 0 or 1, so `colors[1]` marks the selected dot and `colors[0]` all others.
// With `selected` at 2, the third dot gets `colors[1]`; an index outside the list leaves no dot
// marked.
void lightDot(const Refs<Image>& dots, int selected, const std::array<Color, 2>& colors) {
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->color = colors[i == selected];
}

void closeWithClick(Object& panel) {
    SoundMaker::instance->playClickSound();
    panel.hide();
}

} // namespace

void Movement2::startModes() {
    setRangeSelectionDots();
    setFailCountRangeSelectionDots();
    bindClick(*openScoreInputBtn, [this] { scoreInputPanel->show(); });
    bindClick(*closeScoreInputBtn, [this] { scoreInputPanel->hide(); });
}

// Ranges

void Movement2::setSpeedrunMode(int mode) {
    speedrunMode = mode;
    setRangeSelectionDots();
}

// Keeps the replaced range in `prevSpeedrunMode`, from which `endSpeedrun` restores it after a
// seasonal run. The dots go on showing the player's own choice meanwhile.
void Movement2::setSpeedrunModeWithoutDots(int mode) {
    prevSpeedrunMode = std::exchange(speedrunMode, mode);
}

void Movement2::setFailCountMode(int mode) {
    failCountMode = mode;
    setFailCountRangeSelectionDots();
}

void Movement2::setRangeSelectionDots() {
    lightDot(rangeSelectionDots, speedrunMode, selectionColors);
}

void Movement2::setFailCountRangeSelectionDots() {
    lightDot(failCountRangeSelectionDots, failCountMode, selectionColors);
}

// What all runs share

void Movement2::loadFirstLevelOfRun(int index) {
    // The caller has set the run's flag by now, so a missing entry must be undone through
    // `leaveRun` before the player is told.
    if (Level2Sc->listEntry(index)) {
        loadListLevel(index);
    } else {
        leaveRun();
        tellOfMissingLevels();
    }
}

void Movement2::tellOfMissingLevels() {
    UIManager::instance->showMessage("This run has no levels to play", ErrorMessage, true);
}

void Movement2::leaveRun() {
    setCameraToStartPosition();
    deactivateFinishLine();
    // The run's flags tell which level is in play, so they are cleared last.
    dailySpeedrun ? BactToSelect() : GoBackToStart();
    endSpeedrun();
    endAttempt();
    endNoFail();
}

void Movement2::closeCompleteSpeedrunPanel() {
    closeWithClick(*completedSpeedrunPanel);
}

void Movement2::closeCompleteAttemptPanel() {
    closeWithClick(*completedAttemptPanel);
}

void Movement2::closeCompleteNoFailPanel() {
    closeWithClick(*completedNoFailPanel);
}

// The attempt mode

void Movement2::startAttemptMode() {
    attemptMode = true;
    setAttemptCount(0);
    AttemptsLvlProgress = 0;
    // The total counts both ends of the range: indices 10 to 19 show as 0/10.
    AttemptsLvlProgressText->text = progressText(0, rangeLength(failCountMode));
    SoundMaker::instance->playClickSound();
    GameModeChanger::instance->closeAttemptPopUp();
    Level2Sc->disableHints();
    loadFirstLevelOfRun(speedrunStartLevels.at(failCountMode));
}

void Movement2::increaseAttemptCount() {
    setAttemptCount(attemptCount + 1);
}

void Movement2::setAttemptCount(int count) {
    attemptCount = count;
    attemptCountText->text = fmt::format("Fail count: {}", count);
}

void Movement2::completeAttemptMode() {
    // Must be read before `endAttempt`, which sets the count back to zero.
    AttemptCompletedText->text = std::to_string(attemptCount);
    completedAttemptPanel->show();
    endAttempt();
}

void Movement2::endAttempt() {
    attemptMode = false;
    setAttemptCount(0);
    closeAttemptDisclaimerPanel();
    showGamePanelOfMode();
}

// The no-fail mode

void Movement2::startNoFailMode() {
    noFailMode = true;
    showNoFailLevel(0);
    SoundMaker::instance->playClickSound();
    GameModeChanger::instance->closeNoFailPopUp();
    Level2Sc->disableHints();
    loadFirstLevelOfRun(0);
}

// Takes an index counted from 0 and shows it counted from 1, so index 0 reads "Level 1".
void Movement2::showNoFailLevel(int index) {
    levelText->text = levelText_->text = fmt::format("Level {}", index + 1);
}

// If the last index is 99, `countRunProgress` has just shown "Level 101", and this puts back
// "Level 100". The flag stays set here; `endNoFail` clears it.
void Movement2::completeNoFailMode() {
    // No level follows the last one, though its solve has announced one.
    showNoFailLevel(Level2Sc->CurrentLevelIndex);
    closeNoFailDisclaimerPanel();
    completedNoFailPanel->show();
}

void Movement2::endNoFail() {
    noFailMode = false;
    closeNoFailDisclaimerPanel();
    showGamePanelOfMode();
}

} // namespace pinvale
