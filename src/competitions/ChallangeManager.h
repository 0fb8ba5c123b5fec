#pragma once

#include "competitions/RoomData.h"
#include "platform/Platform.h"

namespace pinvale::BackEnd {

enum class RoomStatus {
    Nothing,           ///< The versus screen is closed.
    SearchingForRooms, ///< It is open, and the player is in no room.
    WaitingForRoomData,
    WaitingForStart,
    Started,
    WaitingForLeaderboard, ///< The own result is posted; the others get a moment to post theirs.
    SearchingForScores
};

/// The rooms in which players race on one level for a pot of coins. There is no game server: every member reads the
/// same data, starts at a time counted from its stamps, and pays itself its own share.
class ChallangeManager : public Manager {
public:
    static inline Ref<ChallangeManager> Instance;

    RoomStatus roomStatus = RoomStatus::Nothing;
    bool privateMatch = false;  ///< The private face is shown.
    Ref<Object> coinSpawnPoint; ///< Where prize coins start their flight, also outside the rooms.

    // From the server settings. Times are seconds.
    float membersCheckRefreshRate = 2; ///< Above 0, as is the next.
    float leaderboardWaitTime = 6;
    float leaderboardRefreshTime = 3;
    float roomsRefreshRate = 3;
    float maxStartTime = 60;
    int startLevelIndex = 0;
    int endLevelIndex = 10; ///< Excluded.
    int roomWindow = 10;
    int multiplayerEnabled = 1; ///< -2: off for all; -1: only for players whose permission is not 0.

    // From the player's data.
    int multiplayerPermission = 0; ///< -2: no access; -1: may join but not create.
    bool sharedDataCreated = false;

    /// The seconds from a room's creation to its start.
    float GetMaxStartTime() const;

    void onStart() override;
    void onFrame() override;
    void onForeground() override { timeValid = Check::NotAsked; }

    // The versus screen and the private list (ChallangeManager.cpp)

    Ref<Object> challangePanel, startPanel, normalPanel, privatePanel;
    Ref<Button> openChallangesButton, homeButton, privateButton, backFromPrivateButton;
    Ref<InputField> hostNameInputField;
    Ref<Object> roomContent;
    Ref<Object> roomsSearchIndicator; ///< Shown until the first answer about the host's name that is typed.
    Ref<Object> joiningIndicator;     ///< Shown while a join is asked of the service.
    Template roomUIPrefab;

    void OpenChallanges();
    void CloseChallanges();
    void OpenPrivate();
    void BackFromPrivate();

    // Creating and joining (ChallangeManager_create.cpp)

    std::array<int, 10> amountValues{};
    int maxPlayersRestriction = 6;

    Ref<Object> createRoomPanel, createLoadingObject, createTextObject;
    Ref<Button> createRoomButton;
    Ref<Text> amountSettingsText, maxPlayersText, rewardStyleText;

    void OpenCreateRoomPanel();
    void CloseCreateRoomPanel() { createRoomPanel->hide(); }
    void changeAmount(int dir);
    void IncreaseMaxPlayers(int amount);
    void IncreaseRewardStyle(int amount);

    /// With the create panel's choices, or else for a match with the fee of its queue.
    void CreateOrDeleteRoom(std::optional<int> queueFee = std::nullopt);
    /// A listed room's fee is checked against the wallet; a match has none to check.
    void JoinRoom(const std::string& roomID, std::optional<int> listedFee = std::nullopt);
    /// When it does not, the coin shop opens.
    static bool walletCovers(int fee, const std::string& roomID, const char* context);

    // From the first read to the prize (ChallangeManager_run.cpp)

    Ref<Object> roomPanel, quitRoomPanel;
    Ref<Text> roomPlayersText;
    Ref<Text> firstReward, secondReward, thirdReward; ///< Each lies two levels down in the line of its place.
    Ref<Image> startingFill;

    Ref<Object> leaderboardPanel, leaderboardContent, loadingObject, randomPrizeObject;
    Ref<Image> loadingFill;
    Template scoreFieldPrefab;

    /// `time` is in seconds since the room's start.
    void OnChallangeSolved(float time);
    /// Leaves the room, and the fee with it.
    void QuitGame();

private:
    enum class Check { NotAsked, AskingOrFailed, Passed };
    using OnRoom = online::OnSuccess<online::SharedGroup>;

    /// Wraps an answer's callback, so that it does nothing once the player has left the room that asked.
    template <class Callback>
    auto whileInRoom(Callback callback) {
        return [this, asked = visit_, callback](const auto&... answer) {
            if (asked == visit_) callback(answer...);
        };
    }
    void GetRoomInfo(OnRoom onRead, Action onErrorAction);
    void CheckTimeDriftWithBackend();
    void logError(const std::string& error, const std::string& context = "") const;
    static void showError(const std::string& message);

    bool mayEnter() const;
    bool isBetweenRooms() const;
    void showVersusScreen();
    void GetRoomsPrivate();
    void OnGetRoomsPrivate(const online::DataMap& listing, const std::string& hostID, const std::string& hostName);

    bool mayCreate(std::optional<int> queueFee);
    /// The next room index of this host, which it keeps.
    std::string GetNewRoomID();
    void drawLevel();
    void DeleteRoom();
    void OnGetMembers(const online::SharedGroup& earlier);
    void CreateRoom();
    void SetRoomInfo();
    void PublishRoom();
    void RemoveFromLeaderboard();
    void showCreating(bool underWay);
    void abandonEntry();
    online::OnError failingCreation(const char* error);
    void enterRoom(bool asHost);

    void countMembers();
    void CountTheMembers(const online::SharedGroup& room);
    void takeSeat(const RoomSettings& read);
    void OpenRoomPanel();
    void announceEarlyStart();
    void SubstractCurrencies();
    void refundAndLeave();
    void showRoom();
    void setPrizeText();
    void waitForStart();
    void PlayChallange();
    void giveUpMatch();
    void OnScoreReported();
    void waitForResults();
    void readResults();
    void showLeaderboard(const online::SharedGroup& room);
    void ClaimPrize(int prize);
    void leaveRoom();

    Check timeValid = Check::NotAsked;
    float GetRoomsTimer = 0;

    int amountIndex = 0;
    int maxPlayersSetting = 2;
    int rewardStyleSetting = RoomSettings::WinnerTakesAll;
    bool creating = false;
    bool joining = false;

    int visit_ = 0; ///< Rises whenever a room is left.
    std::string currentRoomID;
    RoomSettings settings_;
    bool master = false;
    int playersCount = 0;
    TimePoint startTime;
    TimePoint membersCheckTime;
    TimePoint enteredAt_; ///< By the device's clock, which may be far ahead of the one `startTime` comes from.
    bool checkingForMembers = false;
    bool lastChanceCheck = false; ///< The start has come with nobody else here; one last count decides.
    bool feePaid_ = false;
    bool rewarded = false;
    float leaderboardWaitTimer = 0;
    float leaderboardRefreshTimer = 0;
    std::string answeredHostName_; ///< The last host's name whose search came back.
};

} // namespace pinvale::BackEnd
