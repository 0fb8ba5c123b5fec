/*
 * Creates rooms and joins them. A creation is a chain in which each answer starts the next step:
 * choose an ID, draw a level, read the group that last used the ID, remove its members, create the
 * group, write the settings and, for a private room, list it in the host's data. A join is a
 * single request for a seat. Both end in `enterRoom`, which begins the member counts. `creating`
 * and `joining` keep a second entry out meanwhile, and a creation that fails before the listing
 * ends in `abandonEntry`.
 */
#include "competitions/ChallangeManager.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "competitions/MatchmakingManager.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "shell/AnalyticsEventManager.h"

namespace pinvale::BackEnd {

void ChallangeManager::OpenCreateRoomPanel() {
    // Steps of 0 change no valid setting; they only write the current choices into the texts.
    changeAmount(0);
    IncreaseMaxPlayers(0);
    IncreaseRewardStyle(0);
    createRoomPanel->show();
}

void ChallangeManager::changeAmount(int dir) {
    // Stepping down stops at the first amount, stepping up wraps: with ten amounts, 0 - 1 stays 0
    // and 9 + 1 becomes 0.
    amountIndex = std::max(amountIndex + dir, 0) % static_cast<int>(amountValues.size());
    amountSettingsText->text = shop::GetCoinsText(amountValues[amountIndex]);
}

void ChallangeManager::IncreaseMaxPlayers(int amount) {
    maxPlayersSetting = (maxPlayersSetting + amount) % maxPlayersRestriction;
    // A remainder of 0 or 1 stands for the maximum, as a room needs two players. With a maximum of
    // 6, 5 + 1 gives 0 and so 6, and 2 - 1 gives 1 and so 6.
    if (maxPlayersSetting <= 1) maxPlayersSetting = maxPlayersRestriction;
    maxPlayersText->text = std::to_string(maxPlayersSetting);
}

void ChallangeManager::IncreaseRewardStyle(int amount) {
    rewardStyleSetting = (rewardStyleSetting + amount) % 2;
    rewardStyleText->text = rewardStyleSetting == RoomSettings::TopThree ? "Top 3" : "1st place";
}

void ChallangeManager::CreateOrDeleteRoom(std::optional<int> queueFee) {
    if (!isBetweenRooms()) return;
    if (!mayCreate(queueFee)) return abandonEntry();
    showCreating(true);

    const BackEndManager& player = *BackEndManager::instance;
    // The ID must be set before the level is drawn, as the later steps read it from
    // `currentRoomID`. Matches and private rooms are named after different IDs of the player, but
    // draw on one index.
    currentRoomID = roomIdOf(queueFee ? player.playerMasterID : player.playerAccountID, GetNewRoomID());
    drawLevel();
}

std::string ChallangeManager::GetNewRoomID() {
    const int index = nextRoomIndex(prefs().getInt(roomIndexKey), roomWindow);
    // Kept before the room exists, so a creation that fails has used up its index too.
    // `PublishRoom` reads the same number back for the listing.
    prefs().setInt(roomIndexKey, index);
    return std::to_string(index);
}

bool ChallangeManager::mayCreate(std::optional<int> queueFee) {
    // Replaces the settings of the last room as a whole, even when the answer is no;
    // `isBetweenRooms` has made sure that no room is using them.
    settings_ = {.maxPlayers = queueFee ? 2 : maxPlayersSetting,
                 .amount = queueFee.value_or(amountValues[amountIndex])};
    // Taking the setting from itself brings it to 0, so a room for two does not keep a top three
    // choice.
    if (settings_.maxPlayers == 2) IncreaseRewardStyle(-rewardStyleSetting);
    settings_.rewardStyle = rewardStyleSetting;

    if (multiplayerPermission == -1) {
        showError("You are unable to post challanges");
    } else if (timeValid != Check::Passed) {
        logError("can't create room, time not valid");
        showError("Unable to connect to multiplayer");
    } else if (settings_.amount == 0) {
        // `amountValues` starts out as zeros, so this also refuses a room while no amounts have
        // been filled in.
        showError("the amount must be 50 or more");
    } else if (CurrencyManager::Instance->coins < settings_.amount) {
        logError("can't create room, not enough coins");
        showError("you don't have enough coins to create the game");
    } else {
        return true;
    }
    return false;
}

void ChallangeManager::showCreating(bool underWay) {
    creating = underWay;
    createLoadingObject->setActive(underWay);
    createTextObject->setActive(!underWay);
}

/// No room came of a creation or a join. A matched player must get the versus screen back.
void ChallangeManager::abandonEntry() {
    showCreating(false);
    if (!privateMatch) MatchmakingManager::Instance->EndSearch();
}

online::OnError ChallangeManager::failingCreation(const char* error) {
    // A failure that arrives after the player has left neither shows a message nor ends a later
    // entry.
    return whileInRoom([this, error](const online::Error&) {
        abandonEntry();
        showError("Something went wrong when creating a room");
        logError(error);
    });
}

void ChallangeManager::drawLevel() {
    const auto onFound = [this](const online::SearchPage& page) {
        if (page.items.empty()) return abandonEntry();
        settings_.challangeID = page.items.front().id;
        // The level's prize serves as the time limit of the race, with its fraction cut off: 90.7
        // becomes 90.
        settings_.levelTimeLimit = truncateToInt(page.items.front().displayProperties.prize);
        DeleteRoom();
    };
    // The end is excluded, so 0 and 10 draw from 0 to 9. An empty range, such as 5 and 5, takes
    // the start index without a draw.
    const int index = startLevelIndex < endLevelIndex ? rng().range(startLevelIndex, endLevelIndex) : startLevelIndex;
    UGCManager::Instance->SearchChallangeLevel(index, whileInRoom(onFound),
                                               whileInRoom([this](const online::Error&) { abandonEntry(); }));
}

void ChallangeManager::DeleteRoom() {
    GetRoomInfo([this](const online::SharedGroup& earlier) { OnGetMembers(earlier); },
                [fail = failingCreation("can't create room, error when deleting")] { fail({}); });
}

void ChallangeManager::OnGetMembers(const online::SharedGroup& earlier) {
    // A value means that the room which last had this ID is still in use, and for how many
    // seconds; reusing it now would throw out its players.
    if (const auto wait = secondsStillBusy(earlier, deviceClock().now())) {
        abandonEntry();
        logError("can't create room, no rooms available", privateMatch ? "private" : "match");
        return showError(fmt::format("No rooms available, please wait {}seconds", truncateToInt(*wait)));
    }
    if (earlier.members.empty()) return CreateRoom();
    // The old members must be out before the ID is used again, because `CountTheMembers` takes the
    // number of players from the group's member list.
    onlineService().removeSharedGroupMembers(currentRoomID, earlier.members, whileInRoom([this] { CreateRoom(); }),
                                             failingCreation("can't play, error on removing members"));
}

void ChallangeManager::CreateRoom() {
    const auto OnRoomCreated = whileInRoom([this] { SetRoomInfo(); });
    onlineService().createSharedGroup(currentRoomID, OnRoomCreated,
                                      failingCreation("can't create room, error on creating shared data"));
}

void ChallangeManager::SetRoomInfo() {
    const auto OnRoomSet = whileInRoom([this] { PublishRoom(); });
    onlineService().updateSharedGroup(currentRoomID, settings_.toData(), OnRoomSet,
                                      failingCreation("can't create room, error on setting room info"));
}

void ChallangeManager::PublishRoom() {
    // A room that could not be listed is complete all the same.
    const auto OnRoomPublished = whileInRoom([this](const auto&...) {
        enterRoom(true);
        AnalyticsEventManager::Instance->LogRoomCreated(currentRoomID, settings_.amount, "");
    });
    // A match is not listed for others to find, so its creation ends here with the same callback.
    if (!privateMatch) return OnRoomPublished();

    online::TextMap listing = settings_.toData();
    listing[roomIndexKey] = std::to_string(prefs().getInt(roomIndexKey));
    BackEndManager::instance->SetUserData(listing, OnRoomPublished, OnRoomPublished);
}

void ChallangeManager::RemoveFromLeaderboard() {
    if (!master || !privateMatch) return;
    online::TextMap listing{{roomIndexKey, ""}};
    // Writes an empty value under each key of the listing. The keys come from `settings_`, so this
    // must run before another creation replaces them.
    for (const auto& [key, value] : settings_.toData()) listing[key] = "";
    BackEndManager::instance->SetUserData(listing);
}

bool ChallangeManager::walletCovers(int fee, const std::string& roomID, const char* context) {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    if (wallet.coins >= fee) return true;
    wallet.OpenCoinShopPanel(false);
    shop::Instance->ShowNotEnoughCoins();
    AnalyticsEventManager::Instance->LogVsModeError(roomID, "can't join, not enough coins", context);
    AnalyticsEventManager::Instance->LogNotEnoughCoins("vsMode", roomID, fee, wallet.coins);
    return false;
}

void ChallangeManager::JoinRoom(const std::string& roomID, std::optional<int> listedFee) {
    if (!isBetweenRooms() || (listedFee && !walletCovers(*listedFee, roomID, ""))) return;
    if (timeValid != Check::Passed) {
        abandonEntry();
        showError("Unable to connect to multiplayer");
        return logError("can't join, time not valid");
    }

    const auto onAnswer = [=, this](bool seated) {
        joining = false;
        if (seated) {
            // Taken over only with a seat, so a refused join leaves `currentRoomID` as it was.
            currentRoomID = roomID;
            enterRoom(false);
            if (listedFee) AnalyticsEventManager::Instance->LogRoomEntered(roomID, *listedFee, "");
        } else if (privateMatch) {
            showError("The game already started");
            logError("can't join, the game already stared");
        } else {
            MatchmakingManager::Instance->noteOpponentLeft();
        }
    };
    // Set before the request, since both answers clear it.
    joining = true;
    onlineService().joinRoom(roomID, GetMaxStartTime(), whileInRoom(onAnswer),
                             whileInRoom([this](const online::Error&) {
                                 joining = false;
                                 abandonEntry();
                             }));
}

void ChallangeManager::enterRoom(bool asHost) {
    master = asHost;
    roomStatus = RoomStatus::WaitingForRoomData;
    rewarded = feePaid_ = lastChanceCheck = false;
    // The first count is due now, and `countMembers` moves the next one on by one period.
    // `startTime` is a guess by the device's clock until `takeSeat` replaces it with one counted
    // from the room's stamp.
    membersCheckTime = enteredAt_ = deviceClock().now();
    startTime = addSeconds(membersCheckTime, GetMaxStartTime());
    countMembers();
}

} // namespace pinvale::BackEnd
