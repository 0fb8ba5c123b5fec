/*
 * Runs the versus screen: it wires the buttons, switches between the normal and the private face,
 * looks up a named host's room, and moves the player's room along once a frame. `onFrame` branches
 * on `roomStatus`: between rooms it refreshes the private list, before the race it calls
 * `waitForStart`, after it `waitForResults`. Listing and starting wait until the device's clock
 * has passed its check. Answers read through `GetRoomInfo` are dropped once `leaveRoom` has raised
 * `visit_`.
 */
#include "competitions/ChallangeManager.h"

#include "backend/BackEndManager.h"
#include "backend/RetryOnce.h"
#include "backend/SignInGate.h"
#include "competitions/MatchmakingManager.h"
#include "competitions/RoomUIElement.h"
#include "platform/core/Dates.h"
#include "platform/services/OnlineService.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/GameStateManager.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"

namespace pinvale::BackEnd {

void ChallangeManager::onStart() {
    openChallangesButton->onClick.add([this] { OpenChallanges(); });
    bindClick(*createRoomButton, [this] { CreateOrDeleteRoom(); });
    bindClick(*privateButton, [this] { OpenPrivate(); });
    bindClick(*backFromPrivateButton, [this] {
        // Ignored while a room is being created, joined or played in, because the answers still to
        // come read `privateMatch` to tell a private room from a match.
        if (isBetweenRooms()) BackFromPrivate();
    });
    homeButton->onClick.add([this] {
        homeButton->interactable = false;
        MatchmakingManager& matchmaking = *MatchmakingManager::Instance;
        matchmaking.searching ? matchmaking.CheckTicket(true) : CloseChallanges();
    });
}

void ChallangeManager::onFrame() {
    if (roomStatus == RoomStatus::Nothing) return;
    const std::string& typed = hostNameInputField->text();
    roomsSearchIndicator->setActive(privateMatch && !joining && !typed.empty() && typed != answeredHostName_);
    joiningIndicator->setActive(privateMatch && joining);
    if (timeValid == Check::NotAsked) CheckTimeDriftWithBackend();

    // A matched player has no way out but the start, so a start that cannot come must end the room.
    constexpr std::chrono::seconds patience{10};
    const bool waiting = roomStatus == RoomStatus::WaitingForRoomData || roomStatus == RoomStatus::WaitingForStart;
    // The later of the two times counts. With a start at 12:01:00 and entry at 12:00:00, the match
    // ends after 12:01:10; if the device runs ahead and entry reads 12:05:00, the player still
    // gets until 12:05:10. This stands before the `timeValid` test, so a failed clock check cannot
    // hold the player here.
    if (waiting && !privateMatch && deviceClock().now() > std::max(startTime, enteredAt_) + patience) {
        return giveUpMatch();
    }
    // A race that has been run gets its results, whatever the clock says by now.
    if (roomStatus == RoomStatus::WaitingForLeaderboard || roomStatus == RoomStatus::SearchingForScores) {
        return waitForResults();
    }
    if (timeValid != Check::Passed) return;

    if (waiting) {
        waitForStart();
    } else if (roomStatus == RoomStatus::SearchingForRooms) {
        if (countDown(GetRoomsTimer) && privateMatch) GetRoomsPrivate();
    }
}

// `roomStatus` stays at `SearchingForRooms` until `enterRoom`, so the two flags are needed to
// cover the time in which the service is still being asked.
bool ChallangeManager::isBetweenRooms() const {
    return !creating && !joining && roomStatus == RoomStatus::SearchingForRooms;
}

float ChallangeManager::GetMaxStartTime() const {
    return privateMatch ? maxStartTime : MatchmakingManager::Instance->matchData.maxStartTime;
}

/// Start times mix the server's stamps with the device's clock, so that must not be far behind.
void ChallangeManager::CheckTimeDriftWithBackend() {
    // Set before asking, so that `onFrame` does not ask again on the next frame. A failure leaves
    // it here until `onForeground` resets it, and meanwhile no room can be created or joined.
    timeValid = Check::AskingOrFailed;
    onlineService().getTime(
        [this](const TimePoint& serverTime) {
            // Only a device that lags is refused: 4 seconds behind passes, 5 does not, and an hour
            // ahead gives a negative difference, which passes.
            if (serverTime - deviceClock().now() < std::chrono::seconds(5)) timeValid = Check::Passed;
        },
        {});
}

void ChallangeManager::GetRoomInfo(OnRoom onRead, Action onErrorAction) {
    // The room's ID is copied into the request, so it names the room of this call even if
    // `currentRoomID` has changed by the time it runs.
    retryOnce([room = currentRoomID, onRead = OnRoom(whileInRoom(onRead))](
                  online::OnError onError) { onlineService().getSharedGroup(room, onRead, onError); },
              whileInRoom([onErrorAction](const online::Error&) { callIfSet(onErrorAction); }));
}

void ChallangeManager::logError(const std::string& error, const std::string& context) const {
    AnalyticsEventManager::Instance->LogVsModeError(currentRoomID, error, context);
}

void ChallangeManager::showError(const std::string& message) {
    UIManager::instance->showMessage(message, ErrorMessage, true);
}

void ChallangeManager::OpenChallanges() {
    SignInGate{.onReady = [this] { showVersusScreen(); },
               .mayEnter = [this] { return mayEnter(); },
               .signedOutMessage = "Must be online to play with others",
               .serviceOffMessage = "",
               .needsName = true,
               .nameNeededMessage = "You have to enter a username in order to play"}
        .enter();
}

bool ChallangeManager::mayEnter() const {
    if (multiplayerEnabled == -2 || (multiplayerEnabled == -1 && multiplayerPermission == 0)) {
        showError("Multiplayer is temporary disabled");
    } else if (multiplayerPermission == -2) {
        showError("You are unable to access multiplayer");
    } else {
        return true;
    }
    return false;
}

void ChallangeManager::showVersusScreen() {
    MatchmakingManager& matchmaking = *MatchmakingManager::Instance;
    matchmaking.EndSearch();
    matchmaking.isEnabledByServer() ? BackFromPrivate() : OpenPrivate();
    backFromPrivateButton->setActive(matchmaking.isEnabledByServer());
    challangePanel->show();
    startPanel->hide();
    SoundMaker::instance->playClickSound();
    roomStatus = RoomStatus::SearchingForRooms;
    GameStateManager::Instance->OnVsModePlay();
}

void ChallangeManager::CloseChallanges() {
    // Comes first so that answers still under way find another `visit_` and cannot bring a panel
    // back on the closed screen.
    leaveRoom();
    roomStatus = RoomStatus::Nothing;
    challangePanel->hide();
    startPanel->show();
    SoundMaker::instance->playClickSound();
}

void ChallangeManager::OpenPrivate() {
    privateMatch = true;
    privatePanel->show();
    normalPanel->hide();
    GetRoomsTimer = roomsRefreshRate;
}

void ChallangeManager::BackFromPrivate() {
    privateMatch = false;
    privatePanel->hide();
    normalPanel->show();
}

void ChallangeManager::GetRoomsPrivate() {
    const std::string hostName = hostNameInputField->text();
    // Runs on success, on failure and for an empty field, so the search goes on in each case; the
    // next one starts a full interval after the answer. The name is a copy, since the player may
    // have typed on in the meantime.
    const auto lookAgainLater = [this, hostName](const auto&...) {
        GetRoomsTimer = roomsRefreshRate;
        answeredHostName_ = hostName;
    };
    if (hostName.empty()) return lookAgainLater();

    BackEndManager::instance->GetUserInfo(
        hostName,
        [=, this](const online::Account& host) {
            BackEndManager::instance->GetUserData(
                host.playerId,
                [=, this](const online::DataMap& listing) {
                    lookAgainLater();
                    OnGetRoomsPrivate(listing, host.playerId, hostName);
                },
                lookAgainLater);
        },
        lookAgainLater);
}

void ChallangeManager::OnGetRoomsPrivate(const online::DataMap& listing, const std::string& hostID,
                                         const std::string& hostName) {
    // The old entry goes before the tests, so a host whose listing no longer qualifies disappears
    // from the list.
    roomContent->destroyChildren();
    const auto index = listing.find(roomIndexKey);
    const auto listed = RoomSettings::fromData(listing);
    // An empty index is how `RemoveFromLeaderboard` withdraws a listing.
    if (!privateMatch || !listed || index == listing.end() || index->second.value.empty()) return;
    // A listing older than the wait for the start belongs to a room that has begun: with 60
    // seconds, one written 61 seconds ago is not shown.
    if (secondsBetween(index->second.lastUpdated, deviceClock().now()) > GetMaxStartTime()) return;
    instantiate(roomUIPrefab, roomContent)
        ->get<RoomUIElement>()
        ->SetRoom(roomIdOf(hostID, index->second.value), hostName, *listed);
}

} // namespace pinvale::BackEnd
