/*
 * Takes the player into the feed of player-made levels and out of it again, and does the page's
 * work for each frame. Entry goes through the sign-in gate to OpenUserLevelsPage; the page itself
 * appears later, when a list is displayed and activateSwipePageUI runs. Both ways out, to the
 * start screen and to the editor, pass through closeUserLevelsPage, which also settles the loading
 * state. While firstLevelLoaded is false, the next level to arrive brings the page up.
 */
#include "userlevels/swipePageLogic.h"

#include "backend/BackEndManager.h"
#include "backend/SignInGate.h"
#include "levelcode/levelCreator.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/GameStateManager.h"
#include "shell/Messages.h"
#include "shell/ObjectLists.h"
#include "userlevels/FeedFilters.h"

namespace pinvale {

using BackEnd::BackEndManager;

// The initial list is put in the field of its kind before anything asks for it. The report
// button's position is noted here because showLevelButtons later moves that button and needs the
// place to put it back.
void swipePageLogic::onStart() {
    show(shown_);
    for (const auto& slot : levelCreator::instance->userLevels) bindCard(*slot);
    reportButtonNormalPos = LevelSlots::at(LevelSlots::Current).reportButton->object()->localPosition();
    wireButtons();
}

void swipePageLogic::wireButtons() {
    addClick(*backButton, [this] { backToStart(); });
    addClick(*myAccountButton, [this] { openMyAccount(); });
    addClick(*accountBackButton, [this] { OpenUserLevelsPage(false); });
    addClick(*plusButton, [this] { openLevelCreatorFromSwipePage(); });
    for (const Ref<Button>& button : {refreshButton, accountRefreshButton}) addClick(*button, [this] { refresh(); });
    for (const Ref<Button>& button : {lockButton, accountLockButton}) {
        button->onClick.add([this] { lockUnlock(true, true); });
    }
    addClick(*accountFilterButton, [this] { filters->openFilterMenuAccount(); });
    addClick(*copyCodeButton, [this] { copyCurrentCode(); });
    for (const Ref<Button>& button : {copy1, copy2}) addClick(*button, [this] { CopyLevel(); });
    for (const Ref<Button>& button : {qrCodeButton, qrCodeButton2}) addClick(*button, [this] { showQRCode(); });
    addClick(*closeReportPopupButton, [this] { reportPopUp->hide(); });
    addClick(*reportButton, [this] {
        // reportItem counts the attempts itself, so with a limit of 3 the counts 0, 1 and 2 go
        // straight through and the fourth report takes the gate.
        if (reportAttempts < freeReportsPerSessionLimit) return reportItem();
        adTriggeringAction([this] { reportItem(); });
    });
    addClick(*closeDeletePopupButton, [this] { deletePopUp->hide(); });
    addClick(*deleteButton, [this] { deleteLevel(); });
}

void swipePageLogic::onFrame() {
    // Counted before the page check, so the timer also runs in the level creator, whose presses
    // are measured against it too.
    countUp(currentCodeTimer);
    if (!onSwipePage) return;
    if (!BackEndManager::instance->serviceActive) return closeBecauseServiceIsOff();

    // Whether a level is liked becomes known some frames after the level itself.
    if (const userLevel& slot = LevelSlots::at(LevelSlots::Current); slot.level) showLikes(*slot.level, slot);
    SwipePage::onFrame();
}

void swipePageLogic::userLevelsButtonActivity() {
    const auto showBusy = [this](bool busy) {
        showEntryBusy(busy);
        if (busy) GameStateManager::Instance->OnUserLevelsPlay();
    };
    BackEnd::SignInGate{.onReady = [this] { OpenUserLevelsPage(true); },
                        .showBusy = showBusy,
                        .failureMessage = "unable to load levels, can’t log in, check your internet connection"}
        .enter();
}

void swipePageLogic::showEntryBusy(bool busy) {
    swipePageButton->interactable = !busy;
    swipePageIcon->setActive(!busy);
    loadingAnimation->setActive(busy);
}

void swipePageLogic::endWaiting() {
    showEntryBusy(false);
    waitPanel->hide();
    inGameLoadingAnimation->hide();
}

void swipePageLogic::activateSwipePageUI() {
    openSwipePage();
    userLevelsPanel->show();
    setNicknameTexts();
    DisableCoin();
    // displayList sets firstLevelLoaded before it comes here, so the spinner covers just a list
    // that is still awaited.
    if (!firstLevelLoaded) showLoading();
}

void swipePageLogic::closeUserLevelsPage() {
    closeSwipePage();
    // Otherwise a page of levels that arrives after closing would reach displayList and open the
    // feed again over another screen.
    firstLevelLoaded = true;
    endWaiting();
    setAllActive({userLevelsPanel, accountPanel, noLevelsText}, false);
    setAllActive(pausingPanels, false);
}

void swipePageLogic::backToStart() {
    closeUserLevelsPage();
    Movement2& play = *Movement2::instance;
    play.Level2Sc->ResetLevelPosition();
    play.Restart();
    play.coinTransform->show();
}

void swipePageLogic::openLevelCreatorFromSwipePage() {
    if (inSwipeCourutine) return;
    closeUserLevelsPage();
    Movement2::instance->coinTransform->hide();
    levelCreator::instance->openNewLevel();
    levelCreator::instance->fromSwipePage = true;
}

void swipePageLogic::closeBecauseServiceIsOff() {
    BackEndManager::instance->logedIn = false;
    backToStart();
    messages::error(BackEnd::loginManager::serviceOffMessage);
}

} // namespace pinvale
