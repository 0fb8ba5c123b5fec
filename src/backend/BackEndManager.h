#pragma once

#include "backend/LastLevelPlayed.h"
#include "backend/PlayerFiles.h"
#include "backend/SettingsRecords.h"
#include "platform/Platform.h"

namespace pinvale {
class ClassicRewardManager;
class SpinningWheel;
} // namespace pinvale

namespace pinvale::BackEnd {

class SettingsTable;

/// Why a level is reported.
enum class ConcernCategory {
    None,
    OffensiveContent,
    ChildExploitation,
    MalwareOrVirus,
    PrivacyConcerns,
    MisleadingApp,
    PoorPerformance,
    ReviewResponse,
    SpamAdvertising,
    Profanity,
};

/// The gateway to the online service, and the keeper of the signed-in identity and the server settings. It shows
/// nothing of a failure itself. Every action may be empty.
class BackEndManager : public Manager {
public:
    static inline Ref<BackEndManager> instance;

    // Identity. loginManager sets it, and nothing clears it.

    std::string titleId;
    bool logedIn = false;
    std::string playerAccountID;
    std::optional<std::string> playerTitleDisplayName; ///< Absent until the player has chosen one.
    std::string playerMasterID;                        ///< The entity id again.
    std::string entityID;
    std::string entityType;
    bool playerAccountNewlyCreated = false;

    /// Signs the device in, reads the player's data into the profile and applies the server settings. Only the first
    /// of the three can fail it. Screens go through SignInGate instead.
    void Login(online::OnSuccess<online::SignIn> onLoginSuccess, online::OnError onLoginFailure);
    void setIdentity(const online::SignIn& signIn);

    // Players. An empty name or id sends nothing and calls neither action.

    void GetUserInfo(online::OnSuccess<online::Account> onAccountInfo, online::OnError onAccountInfoError);
    void GetUserInfo(const std::string& titleDisplayName, online::OnSuccess<online::Account> onAccountInfo,
                     online::OnError onAccountInfoError);
    void GetUserInfoByID(const std::string& accountID, online::OnSuccess<online::Account> onAccountInfo,
                         online::OnError onAccountInfoError);

    // Player data. What is written here is public.

    void GetUserData(const std::string& accountId, online::OnSuccess<online::DataMap> onGetUserData,
                     online::OnError onGetUserDataError);
    void SetUserData(const online::TextMap& data, Action onUpdateUserData = {},
                     online::OnError onUpdateUserDataError = {});
    /// Writes the play minutes and the session count, and the built-in progress if `setLevelProgress`.
    void setUserLevelProgress(bool setLevelProgress);
    void SetUserLastLevelPlayed(const LastLevelPlayed& level, Action onSetUserData = {},
                                online::OnError onSetUserDataError = {});

    PlayerFiles files{onlineService()};

    // Catalog

    void DoCreateDraftItem(online::NewItem request, online::OnSuccess<online::Item> onCreateDraftItem,
                           online::OnError onCreateDraftItemError, bool publish);
    void SearchItems(const online::SearchRequest& request, online::OnSuccess<online::SearchPage> onSearchItem,
                     online::OnError onSearchItemError);
    void GetItems(const std::vector<std::string>& itemIDs, online::OnSuccess<std::vector<online::Item>> onGetItems,
                  online::OnError onGetItemsError);
    void GetItem(const std::string& itemID, online::OnSuccess<online::Item> onGetItem, online::OnError onGetItemError);
    void DeleteItem(const std::string& itemID, Action onDeleteItem, online::OnError onDeleteItemError);
    void ReportItem(const std::string& itemID, const std::string& reason, ConcernCategory concernCategory,
                    online::OnSuccess<bool> onReportItem, online::OnError onReportItemError);
    void ReviewItem(const std::string& itemID, int rating, Action onReviewItem, online::OnError onReviewItemError);
    /// Reviews the game's own catalog item. Without one nothing is sent and neither action runs.
    void ReviewGame(int rating, const std::string& reviewText, Action onReviewItem, online::OnError onReviewItemError);
    void SetItemModerationState(const std::string& itemID, online::ModerationStatus status, const std::string& reason,
                                Action onSetItemModerationState, online::OnError onSetItemModerationStateError);

    // Server settings (BackEndManager_settings.cpp). Most are pushed into the components that they tune.

    bool serviceActive = true;
    int titleDataRefreshPeriod = 10; ///< Minutes between reads while signed in.
    int requiredProgress = 0;        ///< Solved levels that a player needs before publishing.
    std::string reviewItemID;

    // Only kept.
    int lotdTimeInMinutes = 0;
    int dailySpeedrunTimeInMinutes = 0;
    std::map<std::string, Category> categoryNames;

    Ref<SpinningWheel> spinningWheel;
    Ref<SpinningWheel> collectionsRewardWheel;
    Ref<ClassicRewardManager> rewardManager;

    void ClientGetTitleData(Action onGetTitleDataResult = {}, online::OnError onGetTitleDataError = {});

    void onFrame() override;

private:
    /// Whether this device has signed in to an account on this service before, with the device id it has now.
    static bool hadAccount();
    void applySettings(const SettingsTable& table);
    void applyOwnSettings(const SettingsTable& table);
    void applyPrizeSettings(const SettingsTable& table, bool firstTable);

    float titleDataRefreshTime_ = 0; ///< Seconds since the last periodic read.
    bool dataReturned_ = false;
};

} // namespace pinvale::BackEnd
