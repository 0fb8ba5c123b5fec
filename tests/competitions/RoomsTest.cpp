/*
 * Races the game against a rival, a second client of the same service that has no game of its own.
 * Most race tests host a private room in the game, seat the rival, start early and then let both
 * sides post a time into the room's shared data. The outcome is judged by the balance: everyone
 * pays the fee at the start and the winner takes the pot. Other tests cover matchmaking and rooms
 * the rival makes, and injected faults open the short gaps in which a wrong order of events would
 * show.
 */
#include <gmock/gmock.h>

#include "backend/BackEndManager.h"
#include "competitions/ChallangeManager.h"
#include "economy/CurrencyManager.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

using namespace BackEnd;
using Api = online::OnlineService;

/// The game with 1,000 coins, and a rival who speaks to the same service without a game.
class RoomsTest : public PlayTest {
protected:
    // The balances follow from these: both players put in 50, so a winner ends with 1000 - 50 +
    // 100 = 1050 and a loser with 950.
    static constexpr int purse = 1000;
    static constexpr int fee = 50;
    static constexpr int timeLimit = 40;

    void SetUp() override {
        // Both ends of the range are 100, the category that publishLevel gives its level, so there
        // is one level for a race to draw.
        setServerSetting("startLevelIndex", "100");
        setServerSetting("endLevelIndex", "100");
        boot();
        wait(3);
        loginManager::instance->confirm("Ann");
        CurrencyManager::Instance->AddCoins(
            purse, [](int total) { CurrencyManager::Instance->OnCoinsModified(total, false); }, {}, true, 0);

        // The rival shares the database and the calendar with the game, so both see the same rooms
        // at the same time.
        rival = service::connectEmbedded(database(), calendar());
        rival->signIn(
            "A1B2C", "rival", true, [&](const online::SignIn& answer) { bob = answer; }, fail);
        rival->setDisplayName("Bob", {}, {});
        // The sign-in answer fills bob only when it is delivered, so this must come before the
        // first use of bob.playerId.
        awaitRival();
        admin().setCurator(bob.playerId);
        publishLevel();
        wait(1);
        tap("versus");
        wait(1);
    }
    void TearDown() override { rival.reset(); }

    static void fail(const online::Error& error) { ADD_FAILURE() << error.report; }
    static int coins() { return CurrencyManager::Instance->coins; }

    // The rival has no game loop to hand out its answers. This waits for its requests to finish
    // and then runs their callbacks here; until then, nothing a callback sets can be relied on.
    void awaitRival() {
        rival->waitUntilIdle();
        rival->deliverAnswers();
    }
    void publishLevel() {
        // The tests depend on this layout: a shot at 135 solves it and one at 90 fails.
        const std::string code = *levelcode::encode({.bounces = 1, .exit = {ExitSide::Right, 2}});
        rival->createItem({.contentType = "ChallangeLevel",
                           .title = {{online::neutralLanguage, "ChallangeLevel"}},
                           .description = {{online::neutralLanguage, code}},
                           .displayProperties = {.levelCode = code, .version = 3, .category = 100, .prize = timeLimit},
                           .moderation = online::ModerationStatus::Approved},
                          {}, fail);
        awaitRival();
    }

    /// Gives the room's id.
    std::string hostPrivateRoom() {
        tap("privateRooms");
        tapWhenShown("newRoom");
        tapWhenShown("createRoom");
        // The room's id is put together from the host's player id and an index kept in the
        // preferences, so it is read only after the room is shown with its first player.
        until("1/2");
        return roomIdOf(playerId(), std::to_string(prefs().getInt(roomIndexKey)));
    }
    void startRaceWithRival() {
        room = hostPrivateRoom();
        rival->joinRoom(
            room, 60, [](bool seated) { EXPECT_TRUE(seated); }, fail);
        // Asks for the start without waiting out the room's countdown. The fee is gone by the time
        // the race is on, which the last line checks.
        rival->updateSharedGroup(room, {{earlyStartKey, "4"}}, {}, fail);
        awaitRival();
        until([] { return play().OnChallange; });
        EXPECT_EQ(coins(), purse - fee);
    }
    // A result is stored under the player's id as time and name, so 3000 becomes "3000|Bob", a run
    // of 30 s.
    void rivalPosts(int hundredths) {
        rival->updateSharedGroup(room, {{bob.playerId, fmt::format("{}|Bob", hundredths)}}, {}, fail);
        awaitRival();
    }
    void closeResults() {
        // The results must be in their reading phase before the panel is closed. The caller checks
        // the balance after this returns.
        until([] { return ChallangeManager::Instance->roomStatus == RoomStatus::SearchingForScores; }, 20);
        wait(8); // Further reads must not pay again.
        tap("closeResults");
        until([&] { return canTap("newRoom"); });
    }

    std::unique_ptr<Api> rival;
    online::SignIn bob;
    std::string room;
};

TEST_F(RoomsTest, TheFasterPlayerTakesThePotOnceAlsoAfterAFailedAttemptAndFailedReads) {
    startRaceWithRival();
    shoot(90);
    // A failed attempt must not end the race or count as the player's result.
    ASSERT_EQ(outcome(), Outcome::Failed);
    tapWhenShown("tryAgain");
    shoot(135);
    ASSERT_EQ(outcome(), Outcome::Solved);
    rivalPosts(3000);
    // Four reads of the room fail in a row, yet the rival's row has to appear and the pot has to
    // be paid once.
    onlineService().injectFault("getSharedGroup", {.times = 4});
    until("Bob", 20);
    closeResults();
    EXPECT_EQ(coins(), purse + fee);
}

TEST_F(RoomsTest, AClockCheckThatFailsAfterTheRaceDoesNotHoldUpTheResults) {
    startRaceWithRival();
    shoot(135);
    ASSERT_EQ(outcome(), Outcome::Solved);
    rivalPosts(3000);
    onlineService().injectFault("getTime", {});
    // Coming back to the foreground makes the game check the clock, and that check fails here
    // after the player's time is already set.
    ChallangeManager::Instance->onForeground();
    closeResults();
    EXPECT_EQ(coins(), purse + fee);
}

TEST_F(RoomsTest, RunningOutOfTimeWarnsAndLosesToARealTime) {
    startRaceWithRival();
    until("time is running out", timeLimit);
    // The warning comes 20 s before the end, so with a limit of 40 it is due 20 s after the start.
    EXPECT_NEAR(realTime() - play().challangeStartTime, timeLimit - 20, 0.1f);
    // The player never solved the level, so any real time beats them, even this one of 25 s.
    rivalPosts(2500);
    closeResults();
    EXPECT_FALSE(play().challangeEndPopup->isActive());
    EXPECT_EQ(coins(), purse - fee);
}

TEST_F(RoomsTest, AMemberWhoseResultNeverCameIsNoLongerStillPlayingOnceTheRaceTimeIsOver) {
    startRaceWithRival();
    shoot(135);
    ASSERT_EQ(outcome(), Outcome::Solved);
    until("still playing", 20);
    EXPECT_TRUE(sees("Player 2"));
    until("not solved", timeLimit);
    EXPECT_FALSE(sees("still playing"));
    EXPECT_TRUE(sees("Player 2"));
    closeResults();
    // The player has the only time in the room and so wins the pot.
    EXPECT_EQ(coins(), purse + fee);
}

TEST_F(RoomsTest, TheRaceClosesTheLeaveDialogAsItStarts) {
    room = hostPrivateRoom();
    tap("quitRoom");
    until("Leave the room?");
    // Holds the level back for 300 frames. That stretches the moment between the room's start and
    // the level's appearance, in which the dialog must already be closed.
    onlineService().injectFault("getItems", {.kind = online::Fault::Kind::Delay, .times = 1, .frames = 300});
    rival->joinRoom(
        room, 60, [](bool seated) { EXPECT_TRUE(seated); }, fail);
    rival->updateSharedGroup(room, {{earlyStartKey, "4"}}, {}, fail);
    awaitRival();
    until([] { return ChallangeManager::Instance->roomStatus == RoomStatus::Started; });
    frames();
    ASSERT_FALSE(play().OnChallange) << "the level is still on its way";
    EXPECT_FALSE(sees("Leave the room?"));
    until([] { return play().OnChallange; });
    EXPECT_FALSE(sees("Leave the room?"));
    EXPECT_FALSE(sees("Waiting for players"));
}

TEST_F(RoomsTest, LeavingARaceForfeitsTheFeeAndStopsTheBall) {
    startRaceWithRival();
    // The short second value leaves the ball in flight. The shot would solve the level if it went
    // on, so a state still at Waiting after 10 s shows that it was stopped.
    shoot(135, 0.4f);
    tap("back");
    tapWhenShown("leaveRace");
    wait(10);
    EXPECT_TRUE(canTap("newRoom"));
    EXPECT_EQ(state(), Outcome::Waiting);
    EXPECT_EQ(coins(), purse - fee);
}

TEST_F(RoomsTest, AHostLeftAloneGetsBackOnlyAFeeThatWasTaken) {
    // The first round takes the fee and returns it; in the second the fee is never taken. Both
    // must end at 1000, as a refund without a payment would give 1050.
    for (const bool feeFails : {false, true}) {
        if (feeFails) onlineService().injectFault("subtractCurrency", {});
        hostPrivateRoom();
        until("Not enough players for game to start", 70);
        wait(2);
        EXPECT_EQ(coins(), purse);
        tapWhenShown("closeMessage");
        ChallangeManager::Instance->BackFromPrivate();
        wait(130);
    }
}

TEST_F(RoomsTest, JoiningAFullRoomPaysOnceTheEarlyStartIsAnswered) {
    using Kind = online::Fault::Kind;
    for (const Kind answer : {Kind::Delay, Kind::Fail}) {
        // Each round uses a room of its own, so nothing is left over from the round before.
        room = roomIdOf(bob.playerId, answer == Kind::Delay ? "1" : "2");
        rival->createSharedGroup(room, {}, fail);
        rival->updateSharedGroup(
            room, RoomSettings{.maxPlayers = 2, .amount = fee, .levelTimeLimit = timeLimit}.toData(), {}, fail);
        awaitRival();
        const int paidBefore = onlineService().callCount("subtractCurrency");
        // The game's early start is answered late in one round and with an error in the other.
        // Either way the fee must wait for that answer and then be taken once.
        onlineService().injectFault("updateSharedGroup", {.kind = answer, .times = 1, .frames = 30});
        tap("privateRooms");
        ChallangeManager::Instance->JoinRoom(room);
        until([] { return ChallangeManager::Instance->roomStatus == RoomStatus::WaitingForStart; });
        EXPECT_EQ(onlineService().callCount("subtractCurrency"), paidBefore);
        wait(1);
        EXPECT_EQ(onlineService().callCount("subtractCurrency"), paidBefore + 1);
        // The call count runs on across the rounds: the first ends at 950, the second at 900,
        // since leaving the room gives nothing back.
        EXPECT_EQ(coins(), purse - fee * (paidBefore + 1));
        ChallangeManager::Instance->QuitGame();
        ChallangeManager::Instance->BackFromPrivate();
        wait(1);
    }
}

TEST_F(RoomsTest, AMatchWhoseHostNeverMakesTheRoomReturnsToTheSearch) {
    // The rival files a ticket and then does nothing, so the two are matched but the room they
    // should meet in is never made.
    rival->createTicket({bob.entity, {.roomIndex = 1, .nickname = "Bob"}, "Low"}, {}, fail);
    awaitRival();
    tap("findMatch");
    until("The game is starting soon...");
    EXPECT_TRUE(sees("Bob"));
    until("player left the game", 40);
    EXPECT_TRUE(canTap("findMatch"));
    // No fee has been charged for a race that never got a room.
    EXPECT_EQ(coins(), purse);
}

TEST_F(RoomsTest, ASearchShowsThatItRunsCanBeStoppedAndSaysWhenItGivesUp) {
    tap("findMatch");
    until("Looking for an opponent");
    tap("stopSearch");
    until([&] { return canTap("findMatch"); });
    // Stopping must withdraw the ticket from the service too, or another player could still be
    // matched with it.
    EXPECT_EQ(onlineService().callCount("cancelTicket"), 1);
    EXPECT_FALSE(sees("Looking for an opponent"));
    EXPECT_FALSE(sees("No opponent found"));
    EXPECT_TRUE(canTap("privateRooms"));

    tap("findMatch");
    // The second search is left to run out, which, unlike stopping it, has to be announced.
    until("No opponent found", 70);
    EXPECT_FALSE(sees("Looking for an opponent"));
    EXPECT_TRUE(canTap("findMatch"));
    EXPECT_EQ(coins(), purse);
}

TEST_F(RoomsTest, ASearchAsksOnceMoreWhatWentUnansweredAndTheButtonAlwaysStartsAnother) {
    using Kind = online::Fault::Kind;
    // Fail answers with an error and Drop never answers. One of either must be repeated without
    // the player noticing.
    for (const auto& [call, kind] : {std::pair{"createTicket", Kind::Fail},
                                     {"createTicket", Kind::Drop},
                                     {"getTicket", Kind::Fail},
                                     {"getTicket", Kind::Drop}}) {
        SCOPED_TRACE(call);
        onlineService().injectFault(call, {.kind = kind, .times = 1});
        tap("findMatch");
        wait(5); // Past the first polls.
        EXPECT_TRUE(sees("Looking for an opponent"));
        EXPECT_FALSE(sees("Something went wrong"));
        tap("stopSearch");
        until([&] { return canTap("findMatch"); });
    }

    // Two failures use up the repeat as well, so the search ends with a message.
    onlineService().injectFault("createTicket", {.times = 2});
    tap("findMatch");
    until("Something went wrong");
    const int filed = onlineService().callCount("createTicket");
    tap("findMatch");
    until("Looking for an opponent");
    EXPECT_FALSE(sees("Something went wrong"));
    // Exactly one more ticket shows that the button started a new search and that the old one
    // isn't still filing its own.
    EXPECT_EQ(onlineService().callCount("createTicket"), filed + 1);
    wait(3);
    EXPECT_TRUE(sees("Looking for an opponent"));
}

TEST_F(RoomsTest, LookingForAFriendsRoomAndJoiningOneShowThatTheyWait) {
    using Kind = online::Fault::Kind;
    tap("privateRooms");
    // The delay of 60 frames keeps the waiting text on screen long enough to be seen.
    onlineService().injectFault("getAccountByName", {.kind = Kind::Delay, .times = 1, .frames = 60});
    tap("hostName");
    type("Bob");
    until("Looking for the room");
    until([&] { return !sees("Looking for the room"); });

    room = roomIdOf(bob.playerId, "1");
    rival->createSharedGroup(room, {}, fail);
    rival->updateSharedGroup(room, RoomSettings{.maxPlayers = 2, .amount = fee}.toData(), {}, fail);
    awaitRival();
    onlineService().injectFault("joinRoom", {.kind = Kind::Delay, .times = 1, .frames = 60});
    ChallangeManager::Instance->JoinRoom(room);
    until("Joining the room");
    until("Waiting for players");
    EXPECT_FALSE(sees("Joining the room"));
}

TEST_F(RoomsTest, HomeDuringTheFilingOfATicketCancelsThatSearch) {
    // The ticket is still being filed when the player goes home, so there is nothing to cancel
    // yet. The cancel has to follow once the answer arrives.
    onlineService().injectFault("createTicket", {.kind = online::Fault::Kind::Delay, .times = 1, .frames = 60});
    tap("findMatch");
    tap("home");
    until([&] { return canTap("versus"); });
    EXPECT_EQ(onlineService().callCount("cancelTicket"), 1);
}

} // namespace
} // namespace pinvale::test
