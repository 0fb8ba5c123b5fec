/*
 * Moves the game between the start panel, the code and creative menus and the editor by switching
 * groups of objects on and off, and runs the countdown of code play. Both menus share
 * openLevelList and closeLevelList. The countdown length lives in the preferences: onTimeInput
 * stores it, activateTimer loads it into codeTimer, and countCodeTimerDown lowers it until the
 * out-of-time panel appears.
 */
#include "play/Movement2.h"

#include "levelcode/levelCreator.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Preferences.h"
#include "shell/Countdown.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStateManager.h"
#include "shell/ObjectLists.h"

// The ways into and out of code play and the editor, and the countdown of code play.
namespace pinvale {
namespace {

constexpr const char* timerKey = "CodeTimer";

} // namespace

void Movement2::openLevelList(Object& menu) {
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    setAllActive({StartPanel, selectionPanel, coinTransform}, false);
    menu.show();
}

void Movement2::closeLevelList(Object& menu, Object& levelControls) {
    // Hides the level and the game panel along with the menu, so it also serves when a level is
    // still on screen.
    setAllActive({&menu, &levelControls, levelCreator->realLevel, levelCreator->object(), GamePanel}, false);
    setAllActive({StartPanel, levelCreator->mode2, BallLouncher, coinTransform}, true);
}

void Movement2::openCodeMenu() {
    openLevelList(*levelCreator->CodeMenuPanel);
    GameStateManager::Instance->OnCodeModePlay();
}

void Movement2::closeCodeMenu() {
    closeLevelList(*levelCreator->CodeMenuPanel, *levelCreator->codeModePanel);
}

void Movement2::openCreativeMenu() {
    levelCreator->fromSwipePage = false;
    openLevelList(*levelCreator->creativeMenuPanel);
    GameStateManager::Instance->OnCreatorModePlay();
}

void Movement2::closeCreativeMenu() {
    levelCreator->creativeLevel->hide();
    closeLevelList(*levelCreator->creativeMenuPanel, *levelCreator->creativeModePanel);
}

void Movement2::loadCreativeLevel() {
    StartPanel->hide();
    closeLevelPanel();
    backToEdit();
}

void Movement2::backToEdit() {
    setAllActive({levelCreator->realLevel, levelCreator->mode2, BallLouncher, ghost}, false);
    setAllActive({levelCreator->creativeLevel, levelCreator->object(), levelCreator->creativeModePanel}, true);
    levelCreator->resetCounter();
    levelCreator->resetWalls();
}

void Movement2::activateTimer() {
    // The sign is dropped, so a stored -30 runs as 30. A stored 0 starts no countdown and opens
    // the panel for entering a length instead.
    codeTimer = std::abs(static_cast<float>(prefs().getInt(timerKey)));
    if (codeTimer == 0) return activateTimerPanel(true);
    codeTimerText->text = returnSpeedrunTimeText(static_cast<std::int64_t>(codeTimer));
    showCodeTimer(true);
}

void Movement2::activateTimerPanel(bool activation) {
    timerPanel->setActive(activation);
    // Filled on closing as well as on opening, so text that gave no number is replaced by the
    // stored length.
    timerInputField->setTextSilently(std::to_string(prefs().getInt(timerKey)));
}

void Movement2::onTimeInput() {
    if (const auto length = parseInt(timerInputField->text())) prefs().setInt(timerKey, *length);
}

void Movement2::countCodeTimerDown() {
    // Stopping at 0 keeps the out-of-time panel from being opened again on later calls.
    if (!codeTimerObject->isLive() || codeTimer <= 0) return;
    const bool outOfTime = countDown(codeTimer);
    // The cast drops the fraction, so 9.8 is passed on as 9.
    codeTimerText->text = returnSpeedrunTimeText(static_cast<std::int64_t>(codeTimer));
    if (outOfTime) activateOutOfTimePanel(true);
}

void Movement2::activateOutOfTimePanel(bool activate) {
    outOfTimePanel->setActive(activate);
    if (activate) showCodeTimer(false);
    // The restart and the return to the code menu happen both when the panel is shown and when it
    // is dismissed.
    Restart();
    levelCreator->backToLevelCodeMenu();
}

} // namespace pinvale
