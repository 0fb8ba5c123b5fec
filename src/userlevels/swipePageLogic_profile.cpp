/*
 * Opens a player's profile on the swipe page: the account is looked up by ID or display name, then
 * its stored data is fetched. Successful lookups meet in OnGetAccountInfo, which fills
 * accountHeader and goes on to DisplayAccountPage. The header also records whose profile is
 * loaded, so asking for that account again through either setter skips the service and keeps the
 * tab lists. A failed lookup ends in OnGetAccountInfoError, which takes the wait panel down.
 */
#include "userlevels/swipePageLogic.h"

#include "backend/BackEndManager.h"
#include "levelcode/levelCreator.h"
#include "shell/Messages.h"
#include "userlevels/FeedFilters.h"
#include "userlevels/ProfileHeader.h"

namespace pinvale {

using BackEnd::BackEndManager;

void swipePageLogic::openMyAccount() {
    if (!inSwipeCourutine) setAccountPageUserByID(BackEndManager::instance->playerAccountID);
}

void swipePageLogic::setAccountPageUserByID(const std::string& accountID) {
    if (accountID.empty()) return OnGetAccountInfoError();
    if (accountID == accountHeader->accountID()) return DisplayAccountPage(false);

    waitPanel->show();
    BackEndManager::instance->GetUserInfoByID(
        accountID, [this](const online::Account& account) { OnGetAccountInfo(account, false, {}); },
        [this](const online::Error&) { OnGetAccountInfoError(); });
}

void swipePageLogic::setAccountPageUser(const std::string& displayName, Action OnSearchSuccess, Action OnSearchFailed) {
    const auto fail = [this, OnSearchFailed](const online::Error&) {
        callIfSet(OnSearchFailed);
        OnGetAccountInfoError();
    };
    if (displayName.empty()) return fail({});
    if (displayName == accountHeader->nickname()) {
        callIfSet(OnSearchSuccess);
        return DisplayAccountPage(false);
    }

    waitPanel->show();
    BackEndManager::instance->GetUserInfo(
        displayName,
        [this, OnSearchSuccess](const online::Account& account) {
            callIfSet(OnSearchSuccess);
            OnGetAccountInfo(account, false, {});
        },
        fail);
}

void swipePageLogic::goToMyAccountFromPost() {
    const auto leaveEditor = [] {
        levelCreator& editor = *levelCreator::instance;
        // backToLevelCreativeMenu has to see fromSwipePage as true, so the flag is forced for that
        // call and the editor's own value is put back afterwards.
        const bool fromSwipePage = std::exchange(editor.fromSwipePage, true);
        editor.backToLevelCreativeMenu();
        editor.fromSwipePage = fromSwipePage;
    };
    BackEndManager::instance->GetUserInfoByID(
        BackEndManager::instance->playerAccountID,
        [this, leaveEditor](const online::Account& account) { OnGetAccountInfo(account, true, leaveEditor); },
        [this, leaveEditor](const online::Error&) {
            leaveEditor();
            OnGetAccountInfoError();
        });
}

void swipePageLogic::OnGetAccountInfo(const online::Account& account, bool mustRefresh, Action additionalAction) {
    // Runs with the data, or with nullopt when that request fails; the profile then opens all the
    // same and the error message follows. additionalAction runs in both cases, before the page is
    // shown.
    const auto display = [=, this](const std::optional<online::DataMap>& data) {
        callIfSet(additionalAction);
        // Has to be read before the header takes the new account, or the IDs would match and the
        // previous player's lists would be kept.
        const bool anotherPlayer = account.playerId != accountHeader->accountID();
        accountHeader->show(account, data);
        DisplayAccountPage(mustRefresh || anotherPlayer);
    };
    BackEndManager::instance->GetUserData(account.playerId, display, [this, display](const online::Error&) {
        display(std::nullopt);
        OnGetAccountInfoError();
    });
}

void swipePageLogic::OnGetAccountInfoError() {
    waitPanel->hide();
    messages::error("something went wrong");
}

void swipePageLogic::DisplayAccountPage(bool mustRefresh) {
    for (List* tab : {&lastPlayedLevel, &createdLevels, &createdPopularLevels, &likedLevels}) {
        if (mustRefresh) tab->reset();
        // A kept list goes back to its first level; a tab that was just reset is null and is
        // skipped.
        if (*tab) (*tab)->currentCode = 1;
    }
    // Each tab counts as filled until a load finds otherwise. A false left over from the previous
    // profile would keep openTab from loading that tab.
    hasLastLevel = hasCreatedLevels = hasLikedLevels = true;
    filters->carryFeaturedToProfile();

    if (!onSwipePage) activateSwipePageUI();
    waitPanel->hide();
    userLevelsPanel->hide();
    accountPanel->show();
    openAccountCreatorLevels(false);
}

void swipePageLogic::setNicknameTexts() {
    const BackEndManager& backend = *BackEndManager::instance;
    const std::string name = backend.playerTitleDisplayName.value_or("");
    nicknameText->text = name.empty() ? "my Account" : name;
    if (accountHeader->isOwn()) accountHeader->setNickname(name);
}

} // namespace pinvale
