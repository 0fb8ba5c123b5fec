/*
 * Passes the game's requests on to the online service and runs the sign-in. A sign-in is a chain
 * of callbacks: sign in, adopt the service in the data folder, read the player's data, read the
 * server settings, then report success. The other requests are mostly thin wrappers that hand
 * their actions on, some adding a fixed argument or dropping a request with an empty id. What
 * setIdentity saves decides, through hadAccount, whether a later Login may create an account
 * straight away.
 */
#include "backend/BackEndManager.h"

#include "backend/loginManager.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "play/levelProgressManager.h"
#include "shell/UIManager.h"

namespace pinvale::BackEnd {

using namespace online;

namespace {

/// The account that this device last signed in to on this service.
constexpr const char* signedInAccountKey = "signedInAccount";

constexpr const char* forgottenAccountMessage =
    "This server no longer knows your account: it may have been restored from an older backup. The game makes a "
    "new account for you.";

} // namespace

// The steps are written from last to first, since each captures the one that follows it. They hold
// this and run when the service answers, so the manager must outlive a sign-in under way.
void BackEndManager::Login(OnSuccess<SignIn> onLoginSuccess, OnError onLoginFailure) {
    const auto readData = [this, onLoginSuccess](const SignIn& signIn) {
        // Null means that the read failed: the old data stays and dataIsCurrent turns false. The
        // pointer is meant for this call only, so the data is copied into the profile at once.
        const auto readSettings = [this, onLoginSuccess, signIn](const DataMap* data) {
            UserBackendProfile& profile = loginManager::instance->userProfileData;
            profile.dataIsCurrent = data != nullptr;
            if (data) profile.data = *data;

            // Takes any arguments, so that it can serve as both the success and the error action:
            // the sign-in succeeds whether or not the settings arrive.
            const auto finish = [onLoginSuccess, signIn](const auto&...) { callIfSet(onLoginSuccess, signIn); };
            ClientGetTitleData(finish, finish);
        };
        GetUserData(
            signIn.playerId, [readSettings](const DataMap& data) { readSettings(&data); },
            [readSettings](const Error&) { readSettings(nullptr); });
    };
    // The same server under another address is the same account: the data folder keeps it under the service's id.
    const auto adoptService = [this, readData, onLoginFailure](const SignIn& signIn) {
        // Only a switch leads to a second sign-in. The device id is read anew for it, the first
        // answer is dropped, and the second goes straight to readData, so the adoption is not
        // tried again.
        if (dataFolder().adoptService(signIn.serviceId) != DataFolder::Adoption::Switched) return readData(signIn);
        onlineService().signIn(titleId, dataFolder().deviceId(), true, readData, onLoginFailure);
    };
    const auto signInCreating = [this, adoptService, onLoginFailure] {
        onlineService().signIn(titleId, dataFolder().deviceId(), true, adoptService, onLoginFailure);
    };
    // With no earlier account there is none to miss, so the service may create one at once.
    if (!hadAccount()) return signInCreating();
    // A server restored from an older backup has lost the accounts made since: the player is told before the game
    // makes a new one.
    onlineService().signIn(titleId, dataFolder().deviceId(), false, adoptService,
                           [signInCreating, onLoginFailure](const Error& error) {
                               // Only NotFound leads to a new account. Any other error ends the
                               // sign-in, since it does not show that the old account is gone.
                               if (error.code != ErrorCode::NotFound) return callIfSet(onLoginFailure, error);
                               UIManager::instance->showMessage(forgottenAccountMessage, InfoMessage, true);
                               signInCreating();
                           });
}

// Both parts are needed: an account id saved by setIdentity, and a device id that has not been
// replaced. A replaced id counts as a first sign-in, so the message about a forgotten account is
// not shown for it.
bool BackEndManager::hadAccount() {
    return !prefs().getText(signedInAccountKey).empty() && !dataFolder().hasReplacedDeviceId();
}

// Login does not call this itself. The saved player id makes the next Login ask for the existing
// account first, and logedIn lets onFrame begin its periodic reads.
void BackEndManager::setIdentity(const SignIn& signIn) {
    logedIn = true;
    prefs().setText(signedInAccountKey, signIn.playerId);
    entityID = playerMasterID = signIn.entity.id;
    entityType = signIn.entity.type;
    playerAccountID = signIn.playerId;
    playerAccountNewlyCreated = signIn.newlyCreated;
    // The files object keeps an entity of its own, which has to change together with the fields
    // above.
    files.player = signIn.entity;
}

void BackEndManager::GetUserInfo(OnSuccess<Account> onAccountInfo, OnError onAccountInfoError) {
    onlineService().getOwnAccount(std::move(onAccountInfo), std::move(onAccountInfoError));
}

void BackEndManager::GetUserInfo(const std::string& titleDisplayName, OnSuccess<Account> onAccountInfo,
                                 OnError onAccountInfoError) {
    if (titleDisplayName.empty()) return;
    onlineService().getAccountByName(titleDisplayName, std::move(onAccountInfo), std::move(onAccountInfoError));
}

void BackEndManager::GetUserInfoByID(const std::string& accountID, OnSuccess<Account> onAccountInfo,
                                     OnError onAccountInfoError) {
    if (accountID.empty()) return;
    onlineService().getAccountById(accountID, std::move(onAccountInfo), std::move(onAccountInfoError));
}

void BackEndManager::GetUserData(const std::string& accountId, OnSuccess<DataMap> onGetUserData,
                                 OnError onGetUserDataError) {
    onlineService().getPlayerData(accountId, std::move(onGetUserData), std::move(onGetUserDataError));
}

// One permission covers the whole map. Both actions are empty by default, so a caller that passes
// none hears nothing of a failure.
void BackEndManager::SetUserData(const TextMap& data, Action onUpdateUserData, OnError onUpdateUserDataError) {
    onlineService().updatePlayerData(data, Permission::Public, std::move(onUpdateUserData),
                                     std::move(onUpdateUserDataError));
}

void BackEndManager::setUserLevelProgress(bool setLevelProgress) {
    TextMap data{{"totalMinutes", formatShortest(loginManager::instance->totalMinutes)},
                 {"sessionNumber", std::to_string(loginManager::instance->sessionNumber)}};
    // Without the flag the key is left out of the request, not sent as an empty text.
    if (setLevelProgress) data["levelProgress"] = levelProgressManager::Instance->getTotalLevelProgressString();
    SetUserData(data);
}

// Both keys go out each time, and the code is filled in only when there is no id. With the id "A1"
// and the code "xyz", LastLevelPlayedID is "A1" and LastLevelPlayed is empty.
void BackEndManager::SetUserLastLevelPlayed(const LastLevelPlayed& level, Action onSetUserData,
                                            OnError onSetUserDataError) {
    SetUserData({{"LastLevelPlayedID", level.levelID}, {"LastLevelPlayed", level.levelID.empty() ? level.code : ""}},
                std::move(onSetUserData), std::move(onSetUserDataError));
}

// The request is taken by value so that its publish field can be set here; the argument overrides
// whatever the caller had put there.
void BackEndManager::DoCreateDraftItem(NewItem request, OnSuccess<Item> onCreateDraftItem,
                                       OnError onCreateDraftItemError, bool publish) {
    request.publish = publish;
    onlineService().createItem(request, std::move(onCreateDraftItem), std::move(onCreateDraftItemError));
}

void BackEndManager::SearchItems(const SearchRequest& request, OnSuccess<SearchPage> onSearchItem,
                                 OnError onSearchItemError) {
    onlineService().searchItems(request, std::move(onSearchItem), std::move(onSearchItemError));
}

void BackEndManager::GetItems(const std::vector<std::string>& itemIDs, OnSuccess<std::vector<Item>> onGetItems,
                              OnError onGetItemsError) {
    onlineService().getItems(itemIDs, std::move(onGetItems), std::move(onGetItemsError));
}

void BackEndManager::GetItem(const std::string& itemID, OnSuccess<Item> onGetItem, OnError onGetItemError) {
    onlineService().getItem(itemID, std::move(onGetItem), std::move(onGetItemError));
}

void BackEndManager::DeleteItem(const std::string& itemID, Action onDeleteItem, OnError onDeleteItemError) {
    onlineService().deleteItem(itemID, std::move(onDeleteItem), std::move(onDeleteItemError));
}

// The category travels as its place in the enum, from 0 for None to 9 for Profanity, so moving or
// inserting an entry changes the number that is sent.
void BackEndManager::ReportItem(const std::string& itemID, const std::string& reason, ConcernCategory concernCategory,
                                online::OnSuccess<bool> onReportItem, OnError onReportItemError) {
    onlineService().reportItem(itemID, reason, static_cast<int>(concernCategory), std::move(onReportItem),
                               std::move(onReportItemError));
}

// Sends the rating with an empty review text.
void BackEndManager::ReviewItem(const std::string& itemID, int rating, Action onReviewItem, OnError onReviewItemError) {
    onlineService().reviewItem(itemID, rating, "", std::move(onReviewItem), std::move(onReviewItemError));
}

void BackEndManager::ReviewGame(int rating, const std::string& reviewText, Action onReviewItem,
                                OnError onReviewItemError) {
    // The id is filled in by applyOwnSettings from the reviewSettings record, so it depends on a
    // settings read that held one.
    if (reviewItemID.empty()) return;
    onlineService().reviewItem(reviewItemID, rating, reviewText, std::move(onReviewItem), std::move(onReviewItemError));
}

void BackEndManager::SetItemModerationState(const std::string& itemID, ModerationStatus status,
                                            const std::string& reason, Action onSetItemModerationState,
                                            OnError onSetItemModerationStateError) {
    onlineService().setModerationState(itemID, status, reason, std::move(onSetItemModerationState),
                                       std::move(onSetItemModerationStateError));
}

} // namespace pinvale::BackEnd
