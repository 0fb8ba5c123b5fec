/*
 * Takes a room from its first read to the prize. `countMembers` reads the group: the first answer
 * seats the player, charges the fee and fixes the start, and later ones update the count and may
 * bring the start forward. `waitForStart` then begins the level, or asks for one last count if the
 * player is alone. Once the result is posted, `waitForResults` has the group read again and again
 * to redraw the leaderboard. All ways out pass through `leaveRoom`, which voids the answers still
 * under way.
 */
#include "competitions/ChallangeManager.h"

#include "backend/BackEndManager.h"
#include "backend/RetryOnce.h"
#include "backend/UGCLevel.h"
#include "competitions/MatchmakingManager.h"
#include "competitions/scoreField.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "play/Movement2.h"
#include "shell/Countdown.h"
#include "shell/ObjectLists.h"

namespace pinvale::BackEnd {

namespace {

void changeVSCoinsStats(int amount) {
    // The sum is formed as a double, so adding the two integers cannot overflow before the
    // conversion.
    prefs().setInt("vsCoinStats", truncateToInt(static_cast<double>(prefs().getInt("vsCoinStats")) + amount));
}

} // namespace

void ChallangeManager::countMembers() {
    // One count at a time: the flag stays up until the answer, the failure or `leaveRoom` takes it
    // down.
    if (std::exchange(checkingForMembers, true)) return;
    // Counts from the planned time and not from now, so delays do not add up: a check planned for
    // 12:00:02 that runs at 12:00:02.3 is followed by one at 12:00:04.
    membersCheckTime = addSeconds(membersCheckTime, membersCheckRefreshRate);
    GetRoomInfo([this](const online::SharedGroup& room) { CountTheMembers(room); },
                [this] { checkingForMembers = false; });
}

void ChallangeManager::CountTheMembers(const online::SharedGroup& room) {
    checkingForMembers = false;
    // An answer may come after the race has begun; it must not change the number of players or the
    // start any more.
    if (roomStatus != RoomStatus::WaitingForRoomData && roomStatus != RoomStatus::WaitingForStart) return;
    playersCount = static_cast<int>(room.members.size());

    if (roomStatus == RoomStatus::WaitingForRoomData) {
        const auto read = RoomSettings::fromData(room.data);
        if (!read) return QuitGame();
        takeSeat(*read);
    }
    if (const auto early = room.data.find(earlyStartKey); early != room.data.end()) {
        // The text comes from another member, so it is kept between 0 and the normal wait: with 60
        // seconds, "75" counts as 60 and unreadable text as 0. The `min` below lets it bring the
        // start forward but never put it off.
        const double delay = clampTo<double>(parseDouble(early->second.value).value_or(0), 0, GetMaxStartTime());
        startTime = std::min(startTime, addSeconds(settings_.written, delay));
    }
    showRoom();
    if (lastChanceCheck) playersCount > 1 ? PlayChallange() : refundAndLeave();
}

void ChallangeManager::takeSeat(const RoomSettings& read) {
    settings_ = read;
    roomStatus = RoomStatus::WaitingForStart;
    startTime = addSeconds(settings_.written, GetMaxStartTime());
    // The count includes this player. In a room for 4, the third pays at once, while the fourth
    // fills it and announces the early start.
    playersCount < settings_.maxPlayers ? SubstractCurrencies() : announceEarlyStart();

    OpenRoomPanel();

    // Every member counts on the same grid, so all learn of an early start in time.
    const double periods = std::ceil(secondsBetween(settings_.written, deviceClock().now()) / membersCheckRefreshRate);
    membersCheckTime = addSeconds(settings_.written, std::max(periods, 0.0) * membersCheckRefreshRate);
}

void ChallangeManager::OpenRoomPanel() {
    showCreating(false);
    createRoomPanel->hide();
    roomPanel->setActive(privateMatch);
}

// The fee waits for the room's answer, whatever it is; only a written early start moves the start.
void ChallangeManager::announceEarlyStart() {
    // One period more than has passed, so that each member has a check before the start. Filled
    // after 20.4 seconds with a period of 2, the room starts at 22.4, and the check at 22 reads
    // it.
    const double delay = secondsBetween(settings_.written, deviceClock().now()) + membersCheckRefreshRate;
    onlineService().updateSharedGroup(currentRoomID, {{earlyStartKey, formatShortest(delay)}},
                                      whileInRoom([this, delay] {
                                          SubstractCurrencies();
                                          startTime = std::min(startTime, addSeconds(settings_.written, delay));
                                      }),
                                      whileInRoom([this](const online::Error&) { SubstractCurrencies(); }));
}

void ChallangeManager::SubstractCurrencies() {
    changeVSCoinsStats(settings_.amount);
    // `feePaid_` rises only when the payment is confirmed, so `refundAndLeave` never returns a fee
    // that was not taken.
    CurrencyManager::Instance->SubtractCoins(settings_.amount, whileInRoom([this](int) { feePaid_ = true; }), {});
}

void ChallangeManager::refundAndLeave() {
    if (feePaid_) {
        changeVSCoinsStats(settings_.amount);
        // This callback is not tied to the room, because `QuitGame` below raises `visit_` and
        // would void the new balance.
        CurrencyManager::Instance->AddCoins(
            settings_.amount, [](int balance) { CurrencyManager::Instance->OnCoinsModified(balance, false); }, {}, true,
            0);
    }
    RemoveFromLeaderboard();
    QuitGame();
    // Replaces the short delay that `QuitGame` has set, so the next search waits a full interval.
    GetRoomsTimer = roomsRefreshRate;
    if (!privateMatch) return MatchmakingManager::Instance->noteOpponentLeft();
    showError("Not enough players for game to start");
    logError("can't play, not enough players");
}

void ChallangeManager::showRoom() {
    roomPlayersText->text = fmt::format("{}/{}", playersCount, settings_.maxPlayers);
    setPrizeText();
}

void ChallangeManager::setPrizeText() {
    int place = 1;
    for (const Ref<Text>& reward : {firstReward, secondReward, thirdReward}) {
        reward->text = shop::GetCoinsText(settings_.share(place, playersCount));
        reward->object()->parent()->parent()->setActive(place++ == 1 ||
                                                        settings_.rewardStyle == RoomSettings::TopThree);
    }
}

void ChallangeManager::waitForStart() {
    const TimePoint now = deviceClock().now();
    if (roomStatus == RoomStatus::WaitingForStart && now > startTime && !lastChanceCheck) {
        if (playersCount > 1) return PlayChallange();
        // From here on the next count decides, even one already under way. If it fails, the flag
        // stays up and the regular checks below ask again.
        lastChanceCheck = true;
        return countMembers();
    }
    // The share of the wait that is left: 15 of 60 seconds fill a quarter.
    startingFill->fillAmount = static_cast<float>(secondsBetween(now, startTime)) / GetMaxStartTime();
    if (now > membersCheckTime) countMembers();
}

void ChallangeManager::PlayChallange() {
    // `CountTheMembers` gets here without passing the test in `onFrame`, and `onForeground` may
    // have reset the check since.
    if (timeValid != Check::Passed) {
        showError("Unable to connect to multiplayer");
        return logError("can't play, the game already stared");
    }
    // Set before the level is requested, so that `onFrame` cannot start the race a second time
    // while the answer is under way.
    roomStatus = RoomStatus::Started;
    // The clock is the room's, so no dialog may keep a member from the race while it runs.
    quitRoomPanel->hide();
    // A member who arrives late starts with that time already on the clock.
    Movement2::instance->challangeStartTime =
        realTime() - static_cast<float>(secondsBetween(startTime, deviceClock().now()));

    const auto onLevel = [this](const std::vector<online::Item>& items) {
        const UGCLevels levels = levelsOf(items);
        if (levels.empty()) return giveUpMatch();
        setAllActive({roomPanel, quitRoomPanel}, false);
        RemoveFromLeaderboard();
        Movement2::instance->maxChallangeTime = static_cast<float>(settings_.levelTimeLimit);
        Movement2::instance->playLevelChallangeLevel(*levels.front());
    };
    BackEndManager::instance->GetItems({settings_.challangeID}, whileInRoom(onLevel),
                                       whileInRoom([this](const online::Error&) { giveUpMatch(); }));
}

void ChallangeManager::giveUpMatch() {
    QuitGame();
    showError("Unable to connect to multiplayer");
}

void ChallangeManager::OnChallangeSolved(float time) {
    const BackEndManager& player = *BackEndManager::instance;
    // Stored under the player's own ID, so posting again overwrites the result instead of adding
    // one. The time is in hundredths, cut off: 12.345 seconds by "Ann" becomes "1234|Ann".
    const online::TextMap result{{player.playerAccountID, fmt::format("{}|{}", truncateToInt(double{time} * 100),
                                                                      player.playerTitleDisplayName.value_or(""))}};
    const online::OnSuccess<> onPosted = whileInRoom([this] { OnScoreReported(); });
    const auto ReportScore = [room = currentRoomID, result, onPosted](online::OnError onError) {
        onlineService().updateSharedGroup(room, result, onPosted, onError);
    };
    retryOnce(ReportScore, whileInRoom([this](const online::Error& error) {
                  showError("Unable to post the score, please check your connection");
                  logError("unable to post score " + error.message);
                  Movement2::instance->QuitChallange();
              }));
}

void ChallangeManager::OnScoreReported() {
    roomStatus = RoomStatus::WaitingForLeaderboard;
    leaderboardWaitTimer = leaderboardWaitTime;
    leaderboardRefreshTimer = 0;
    leaderboardContent->destroyChildren();
    randomPrizeObject->hide();
    setAllActive({leaderboardPanel, loadingObject}, true);

    GetRoomInfo(
        [this](const online::SharedGroup& room) {
            playersCount = static_cast<int>(room.members.size());
            // With two players the winner takes all, even if the room was opened for more with
            // prizes for three. If this read fails, the last count before the race stays in force.
            if (playersCount == 2) settings_.rewardStyle = RoomSettings::WinnerTakesAll;
        },
        {});
}

void ChallangeManager::waitForResults() {
    loadingFill->fillAmount = 1 - leaderboardWaitTimer / leaderboardWaitTime;
    // The first read comes when the wait is over, the later ones from the refresh timer, which
    // `readResults` restarts.
    if (countDown(leaderboardWaitTimer) || countDown(leaderboardRefreshTimer)) readResults();
}

void ChallangeManager::readResults() {
    const auto readAgainLater = [this] {
        loadingObject->hide();
        // Restarted only after an answer or a failure, and never with less than one frame, even if
        // the settings give 0.
        leaderboardRefreshTimer = std::max(leaderboardRefreshTime, frameSeconds);
    };
    GetRoomInfo(
        [=, this](const online::SharedGroup& room) {
            showLeaderboard(room);
            readAgainLater();
        },
        readAgainLater);
}

void ChallangeManager::showLeaderboard(const online::SharedGroup& room) {
    roomStatus = RoomStatus::SearchingForScores;
    leaderboardContent->destroyChildren();
    const auto addRow = [this] { return instantiate(scoreFieldPrefab, leaderboardContent)->get<scoreField>(); };
    const std::vector<LeaderboardEntry> results = rankedResults(room);

    int place = 0;
    int myPrize = 0;
    for (const LeaderboardEntry& entry : results) {
        // Shares follow `playersCount` from the start of the results, not the members in this
        // read, so a member who leaves now does not change the prizes.
        const int prize = settings_.share(++place, playersCount);
        const bool mine = entry.AccountId == BackEndManager::instance->playerAccountID;
        if (mine) myPrize = prize;
        addRow()->setScoreField(place, entry.DisplayName, entry.Score, mine, true, true, prize, false);
    }
    // Within its time limit every member posts, if only its time-out, so a result still missing after it never comes:
    // that member left the room or closed the game.
    const bool raceOver = deviceClock().now() > addSeconds(startTime, settings_.levelTimeLimit);
    // `place` holds the number of results, and the loop fills up the rest: with 4 members and 2
    // results it adds "Player 3" and "Player 4".
    while (place++ < std::ssize(room.members)) {
        const std::string name = fmt::format("Player {}", place);
        if (raceOver) {
            addRow()->setScoreField(place, name, scoreField::longestTime + 1, false, true, true, 0, false);
        } else {
            addRow()->setStillPlaying(place, name);
        }
    }

    // When nobody solved the level, chance has decided the order.
    randomPrizeObject->setActive(!results.empty() && results.front().Score > scoreField::longestTime);
    // The first leaderboard settles the prize. The flag goes up even without one, so later reads,
    // which may rank the players differently, pay nothing.
    if (!std::exchange(rewarded, true) && myPrize > 0) ClaimPrize(myPrize);
}

void ChallangeManager::ClaimPrize(int prize) {
    changeVSCoinsStats(prize);
    CurrencyManager::Instance->ClaimPrize(prize, coinSpawnPoint, false, false, false, 0, "");
}

void ChallangeManager::QuitGame() {
    leaveRoom();
    roomStatus = RoomStatus::SearchingForRooms;
    // Nearly at once, so a player back on the private face soon sees a fresh list.
    GetRoomsTimer = 0.1f;
    if (!privateMatch) MatchmakingManager::Instance->EndSearch();
}

void ChallangeManager::leaveRoom() {
    ++visit_;
    // The callbacks that would lower these flags have just been voided, so it must happen here;
    // otherwise the next room could neither be joined nor counted. `roomStatus` is left to the
    // caller.
    joining = checkingForMembers = false;
    showCreating(false);
    roomContent->destroyChildren();
    setAllActive({roomPanel, quitRoomPanel, leaderboardPanel}, false);
}

} // namespace pinvale::BackEnd
