/*
 * Switches the panels around play and picks the one that fits the current mode. Both ways out of a
 * level go through leaveLevel, which restarts and hides the level before GoBackToStart or
 * BactToSelect shows its own screen. The restart panel depends on an ordered chain of checks,
 * while the game panels each follow their own flag. The camera's return to its starting size is
 * also handled here, one step per call.
 */
#include "play/Movement2.h"

#include "levelcode/levelCreator.h"
#include "play/Mode2LevelMenager.h"
#include "play/PageMenager.h"
#include "shell/ObjectLists.h"
#include "userlevels/levelViewCreator.h"
#include "userlevels/speedrunViewCreator.h"
#include "userlevels/swipeScreens.h"

namespace pinvale {

void Movement2::PlayLevelMode() {
    StartPanel->hide();
    LevelPanel->show();
    specialsPanel->hide();
}

void Movement2::closeLevelPanel() {
    LevelPanel->hide();
    levelViewCreator::instance->DeactivateView();
}

void Movement2::openSelectionPanel(bool open) {
    if (open) {
        closeLevelPanel();
    } else {
        GamePanel->hide();
    }
    StartPanel->setActive(!open);
    selectionPanel->setActive(open);
}

void Movement2::openSpecialsPanel(bool open) {
    showOverStartPanel(*specialsPanel, open);
}

void Movement2::openBestOfSelectionPanel(bool open) {
    showOverStartPanel(*bestOfSelectionPanel, open);
}

void Movement2::showOverStartPanel(Object& panel, bool shown) {
    // Closing hides just the panel itself; the start panel stays as it is.
    if (shown) {
        closeLevelPanel();
        StartPanel->show();
    }
    panel.setActive(shown);
}

void Movement2::leaveLevel() {
    // A level still in transition is put in place first, before Restart and the hiding below.
    if (Level2Sc->StartTransition) Level2Sc->putLevelInPlace();
    Restart();
    ghost->hide();
    GamePanel->hide();
    Level2Sc->returnLevelTransform()->hide();
}

void Movement2::GoBackToStart() {
    leaveLevel();
    StartPanel->show();
    revived = true;
    Level2Sc->leaveSeason();
}

void Movement2::BactToSelect() {
    leaveLevel();
    if (hasBoard()) {
        showSpeedrunsPanel();
        speedrunViewCreator::instance->OpenSpeedrunsView();
    } else {
        PageMenager::instance->switchPage(0);
        LevelPanel->show();
    }
}

void Movement2::disableLevelCreator() {
    levelCreator->setActive(false);
}

void Movement2::showGamePanelOfMode() {
    // The level panel is the fallback, shown when none of the three mode flags is set.
    levelGamePanel->setActive(!attemptMode && !noFailMode && !speedrun);
    attemptGamePanel->setActive(attemptMode);
    noFailGamePanel->setActive(noFailMode);
    speedrunGamePanel->setActive(speedrun);
}

void Movement2::showRestartPanelOfMode() {
    // The order decides when several cases hold: a challenge played on a swipe screen gets
    // lotdResetPanel. The creator and code panels are reached just for the singleCode index.
    if (onLevelOfTheDay || OnChallange) {
        lotdResetPanel->show();
    } else if (onSwipeScreen()) {
        solvedBadge->hide();
        swipePageRestartPanel->show();
    } else if (Level2Sc->CurrentLevelIndex != Mode2LevelMenager::singleCode) {
        RestartPanel->show();
    } else {
        (levelCreator->creator ? creatorRestartPanel : codeRestartPanel)->show();
    }
}

bool Movement2::restartPanelsActive() const {
    // lotdResetPanel is not among these, so the result is false while it alone is shown.
    return anyActive({RestartPanel, creatorRestartPanel, codeRestartPanel, swipePageRestartPanel});
}

void Movement2::hideResultPanels() {
    setAllActive({RestartPanel, codeRestartPanel, creatorRestartPanel, codeSolvedPanel, creatorSolvedPanel}, false);
}

void Movement2::showCodeTimer(bool shown) {
    codeTimerObject->setActive(shown);
    // The name and the timer button give up their place to the running timer and return when it is
    // hidden.
    setAllActive({nameTextObject, activateTimerBtnObject}, !shown);
}

float Movement2::GetOrtographicSize() const {
    // Until a positive start size is known, the camera's present size stands in for it.
    return startCamSize > 0 ? startCamSize : mainCamera().size;
}

void Movement2::returnCamera() {
    constexpr float zoomSpeed = 5;
    if (!returnCam) return;
    float& size = mainCamera().size;
    // Grows by 5 per second and stops exactly at startCamSize: from 3 to 5 takes 0.4 seconds.
    // Reaching it clears returnCam, which ends the zoom.
    size = std::min(size + zoomSpeed * frameSeconds, startCamSize);
    returnCam = size < startCamSize;
}

} // namespace pinvale
