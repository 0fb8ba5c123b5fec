/*
 * Covers the endless mode from its room codes and prizes up to whole runs played by taps and
 * drags. The fixture starts a run, solves rooms with the game's own solver and fails them by
 * shooting at the closed exit. A fail leads on to a second chance, a pin prize or the score,
 * depending on the rooms solved and the pins already pulled. Bit n of the pin mask stands for
 * score n, so tests set that bit before the fail when no prize should come between. Waits on texts
 * and buttons keep the steps in order.
 */
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "competitions/LeaderboardManager.h"
#include "economy/ClassicRewardManager.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Dates.h"
#include "platform/core/Random.h"
#include "play/BallLouncher.h"
#include "play/LevelMenager.h"
#include "play/MovementScript.h"
#include "shell/GameModeChanger.h"
#include "support/GameTest.h"

namespace pinvale::test {
namespace {

// The last of five digits holds side and bounces together, 15 to a side: 47 = 3 * 15 + 2 is side 3
// with 2 bounces. From 15 bounces on a sixth digit is needed, so 14 and 15 test both sides of that
// border.
TEST(ClassicRoom, CodesRoundTripAndBadOnesAreRefused) {
    Random random(1);
    for (const int bounces : {1, 14, 15, 62, 130}) {
        const ClassicRoom room = generateRoom(bounces, random).room;
        EXPECT_EQ(room.code().size(), bounces < 15 ? 5u : 6u);
        EXPECT_EQ(ClassicRoom::fromCode(room.code()), room);
    }
    // "V" is digit 47; "8" is digit 60, which would name a fifth side.
    EXPECT_EQ(ClassicRoom::fromCode("ssssV"), (ClassicRoom{.side = RoomSide::Top, .bounces = 2}));
    // In turn: empty, too short, too long, a foreign character, a side out of range, and a foreign
    // character in the sixth place.
    for (const char* bad : {"", "ssss", "sssssss", "s-sst", "ssss8", "sssss-"})
        EXPECT_FALSE(ClassicRoom::fromCode(bad)) << bad;
}

TEST(ClassicRoom, AnExitIsShiftedBackOntoItsWall) {
    const Rect exit = ClassicRoom{.sizeIndex = 61, .positionIndex = 0, .side = RoomSide::Left}.exit();
    EXPECT_EQ(exit.min.x, -2);
    EXPECT_NEAR(exit.min.y, -3.85f, 1e-5);
    EXPECT_NEAR(exit.max.y, 0.65f, 1e-5);
}

// Twice 12 is 24, which goes up to the next multiple of 5, while 20 already is one and stays.
// Without any history the first room asks for 3 bounces.
TEST(ClassicStakes, PrizesRoundUpAndHistorySetsTheFirstRoom) {
    EXPECT_EQ(doubledPrize(12), 25);
    EXPECT_EQ(doubledPrize(10), 20);
    EXPECT_EQ(firstStakeBounces(0, 0, 1), 3);
    EXPECT_EQ(firstStakeBounces(10, 75, 1), 6);
    EXPECT_EQ(firstStakeBounces(10, 85, 1), 8);
}

class ClassicTest : public GameTest {
protected:
    static MovementScript& classic() { return *MovementScript::instance; }
    static const ClassicRoom& room() { return classic().LevelScript->room(); }

    void startRun() {
        boot();
        tap("classic");
        tap("playClassic");
    }

    // Drags from the ball to a point half a unit away on the side opposite the target. For a ball
    // at (0, 0) and a target at (0, 4) the release is at (0, -0.5). The target must differ from
    // the ball's place, or there is no direction to normalize.
    void shootAt(Vec2 target) {
        const Vec2 ball = room().ballPosition();
        drag(onScreen(ball), onScreen(ball - 0.5f * normalized(target - ball)), 0.1f);
    }

    // A direct shot touches the exit before any bounce is made, so the room fails.
    void hitTheClosedExit() { shootAt(room().exit().center()); }

    /// Lets the solver's hand play the room as a player's shot.
    void solveRoom() {
        // Read before the solver starts, because a changed count is what tells the next room from
        // this one. Stake rooms and prizes have no such change and are recognised by their panels.
        const int asked = classic().RequestedBounce;
        classic().LevelScript->startSolver();
        until(
            [&] {
                return classic().RequestedBounce != asked || classic().prizeScorePanel->isActive() ||
                       classic().multiplyScorePanel->isActive();
            },
            30);
        frames();
    }

    static int coins() { return CurrencyManager::Instance->coins; }
};

TEST_F(ClassicTest, RoomsFollowOneAnotherUntilAFailAndTheSolverShowsTheWay) {
    startRun();
    tap("copyRoomCode");
    EXPECT_EQ(ClassicRoom::fromCode(clipboardText()), room());
    for (int i = 0; i < 3; ++i) solveRoom();
    EXPECT_TRUE(sees("room 4"));

    // Marks the pin of score 3 as pulled, so that the fail leads to the second chance and the
    // score without a prize.
    classic().rewardManager->SetPins(1 << 3);
    hitTheClosedExit();
    until("Second chance?");
    wait(1);
    // A fifth of the ring is gone after one second.
    EXPECT_NEAR(classic().reviveImage->fillAmount, 0.8f, 0.02f);
    tap("dismissRevive");
    EXPECT_TRUE(sees("Score: 3"));
    EXPECT_EQ(prefs().getInt("HighScore"), 3);

    tapWhenShown("showSolution");
    until([&] { return canTap("replaySolution"); }, 30);
    // The solution is played in the failed fourth room, where it makes the 4 bounces asked.
    EXPECT_EQ(classic().Bounces, 4);
    tap("playAgain");
    EXPECT_TRUE(sees("room 1"));
}

TEST_F(ClassicTest, TheHoldersRingStopsAtTheWalls) {
    startRun();
    const Ref<Object> launcher = classic().LauncherScript->object();
    const Ref<Object> holder = launcher->find("holder");
    // 0.4 from the left and the lower wall, close enough for the ring to reach past both.
    constexpr Vec2 nearTheCorner = -ClassicRoom::halfSize + 0.4f;
    launcher->setLocalPosition(Vec3(nearTheCorner, launcher->localPosition().z));

    // Left of the walls and below them, as far as the ring would reach.
    const float wallsEdge = ClassicRoom::halfSize.x + classic().LevelScript->WallsWidth;
    const Vec2 left = onScreen({-wallsEdge, nearTheCorner.y});
    const Vec2 below = onScreen({nearTheCorner.x, -ClassicRoom::halfSize.y - classic().LevelScript->WallsWidth});
    const auto outside = [&] {
        frames();
        const Bitmap screen = picture();
        // In pixels. Both cuttings stay 2 pixels away from the wall's outer edge, so its own drawn
        // edge is not compared.
        constexpr int reach = 100;
        return std::pair{screen.part(Pixels(left) - Pixels(reach, reach), {reach - 2, 2 * reach}),
                         screen.part(Pixels(below) + Pixels(-reach, 2), {2 * reach, reach / 2})};
    };
    const auto withRing = outside();
    // Nothing but the holder changes between the two pictures, so any difference outside the walls
    // would be a part of the ring.
    holder->hide();
    EXPECT_EQ(withRing, outside());
}

TEST_F(ClassicTest, TheCounterFlashesAtTheNextRoomAndShowsAnyCountExactly) {
    startRun();
    const Text& counter = *classic().counterText;
    // Taken before the solve, as the flash starts with the next room. counter refers to the live
    // text, so later reads see the new colour.
    const float atRest = counter.color.a;
    solveRoom();
    EXPECT_GT(counter.color.a, atRest + 0.2f);
    wait(1);
    EXPECT_FLOAT_EQ(counter.color.a, atRest);

    // The largest count fills both digits: 61 * 15 + 14 = 929.
    classic().codeInput->setText(ClassicRoom{.bounces = ClassicRoom::mostBounces}.code());
    ASSERT_TRUE(classic().PlayGameWithCode());
    EXPECT_EQ(counter.text, "929");
}

TEST_F(ClassicTest, ASecondContactInTheStepOfAFailIsIgnored) {
    startRun();
    classic().rewardManager->SetPins(1);
    // Both contacts are reported directly, with no frame between them, as one physics step can do.
    // The barrier fails the room, and the wall after it must not raise the count.
    classic().onContactBegin(classic().LevelScript->RedWall->get<Collider>());
    classic().onContactBegin(classic().LevelScript->Walls.back()->get<Collider>());
    until("Score: 0");
    EXPECT_EQ(classic().Bounces, 0);
}

TEST_F(ClassicTest, AWatchedAdRevivesTheRoomOnce) {
    startRun();
    solveRoom();
    // A copy, since room() refers to whatever room is current and comparing that with itself would
    // prove nothing.
    const ClassicRoom failed = room();
    classic().rewardManager->SetPins(1 << 1);
    hitTheClosedExit();
    tapWhenShown("revive");
    until([&] { return canTap("copyRoomCode"); });
    EXPECT_EQ(room(), failed);

    // The second fail of the same run goes on to the score, with no other chance to dismiss.
    hitTheClosedExit();
    until("Score: 1");
}

TEST_F(ClassicTest, TheSolverLeavesByTheExitInNearlyEveryRoom) {
    startRun();
    int solved = 0;
    for (int i = 0; i < 100; ++i) {
        classic().PlayMultiplyLevel(10, i % 10 + 1, 30);
        // The panel of the round before would otherwise end the wait below at once and count as a
        // solve.
        classic().multiplyScorePanel->hide();
        classic().LevelScript->startSolver();
        until([] { return classic().multiplyScorePanel->isActive() || classic().multiplyLosePanel->isActive(); }, 200);
        solved += classic().multiplyScorePanel->isActive();
    }
    RecordProperty("solved", solved);
    EXPECT_GE(solved, 95);
}

TEST_F(ClassicTest, ATypedRoomShowsNoScoreAndPullsNoPinAndABadCodeChangesNothing) {
    boot();
    tap("classic");
    tap("enterRoomCode");
    wait(0.5f);
    tap("roomCode");
    type("ssss8");
    tap("playRoomCode");
    EXPECT_TRUE(classic().StartPanel->isActive());

    // "V" is 47 = 3 * 15 + 2, so this room asks for 2 bounces and is shown as room 2.
    GameModeChanger::instance->codeInput->setText("FFFFV");
    tap("playRoomCode");
    wait(0.5f);
    EXPECT_TRUE(sees("room 2"));
    hitTheClosedExit();
    until("Try again");
    EXPECT_EQ(classic().rewardManager->mask, 0);
    EXPECT_FALSE(classic().ScoreTextR->isLive()) << "a typed room has no score";
    EXPECT_TRUE(classic().codeR->isLive());
}

TEST_F(ClassicTest, AScorePullsItsPinOnceADayAndAnUnfinishedAdPaysNothing) {
    startRun();
    const int before = coins();
    hitTheClosedExit();
    tapWhenShown("doublePinPrize", 20);
    EXPECT_FALSE(classic().classicPrizePanel->isActive());
    tapWhenShown("closeAd");
    // Gives a late payment time to arrive before the coins are compared.
    wait(3);
    EXPECT_FALSE(canTap("claimPinPrize"));
    EXPECT_TRUE(canTap("copyRoomCode"));
    EXPECT_EQ(coins(), before);

    // The pin of score 0 was pulled by the first fail, although its prize was not paid. Neither
    // another try nor a new start on the same day offers it again.
    hitTheClosedExit();
    until("Score: 0");
    startRun();
    hitTheClosedExit();
    until("Score: 0");

    // One day in seconds, after which the same score pulls its pin anew.
    advanceClock(24 * 3600);
    startRun();
    hitTheClosedExit();
    until([&] { return canTap("claimPinPrize"); }, 20);
}

TEST_F(ClassicTest, TodaysBoardIsCoveredWhileItIsTakenUpEvenWhenItsPinsCannotBeRead) {
    startRun();
    // The stored date is today's, taken from the backend's time, so the stored mask is the one to
    // read, and it is no number. Both have to be in place before the fail.
    auto& data = *BackEnd::loginManager::instance->userProfileData.data;
    const auto today = std::chrono::floor<std::chrono::days>(BackEnd::UGCManager::Instance->backendTime);
    data["classicDailyReward"] = {.value = formatDate(today, DateForm::Day)};
    data["classicDailyMask"] = {.value = "not a number"};
    hitTheClosedExit();
    until([&] { return classic().rewardObject->isLive(); }, 5);
    EXPECT_TRUE(classic().rewardManager->rewardLoadingPanel->isLive());
    EXPECT_EQ(classic().rewardManager->mask, 1) << "only the pin just pulled";
}

TEST_F(ClassicTest, AWatchedAdDoublesThePinsPrizeAndItIsPaidOnce) {
    startRun();
    const int before = coins();
    hitTheClosedExit();
    tapWhenShown("doublePinPrize", 20);
    until([&] { return canTap("copyRoomCode"); });
    // The ad has already paid the doubled prize, so this further claim must add nothing.
    classic().ClaimClassicPrize();
    wait(3);
    EXPECT_EQ(coins(), before + 2 * classic().rewardManager->rewards[0]);
}

TEST_F(ClassicTest, TheRecordBarsMeasureAgainstTheTopOfTheClassicBoard) {
    const auto markerText = [](const Ref<Object>& marker) { return marker->child(0)->get<Text>()->text; };
    startRun();
    const RecordBar& bar = classic().nodge;
    // Pulls the pins of scores 0, 1 and 2, the scores reached below, so no prize covers the
    // results.
    classic().rewardManager->SetPins(0b111);
    hitTheClosedExit();
    until("Score: 0");
    EXPECT_TRUE(bar.noWifiText->isLive());
    EXPECT_FALSE(bar.bar->isLive());

    tapWhenShown("playAgain");
    solveRoom();
    solveRoom();
    hitTheClosedExit();
    // After solved rooms the second chance comes first and has to be dismissed before the score
    // shows.
    tapWhenShown("dismissRevive");
    until("Score: 2");
    // The result opens before the new record has arrived, and the bar has to follow while it is
    // open.
    wait(2);
    EXPECT_TRUE(bar.bar->isLive()) << "the record that came in while the result was open";
    EXPECT_EQ(markerText(bar.p1), "2");
    tapWhenShown("playAgain");
    hitTheClosedExit();
    until("Score: 0");
    EXPECT_TRUE(bar.bar->isLive());
    EXPECT_FALSE(bar.noWifiText->isLive());
    EXPECT_EQ(markerText(bar.p2), "2");
    EXPECT_TRUE(bar.Trophy->isLive());

    tapWhenShown("homeAfterRun");
    tapWhenShown("trophies");
    const RecordBar& trophies = LeaderboardManager::instance->recordBar;
    EXPECT_TRUE(trophies.bar->isLive());
    EXPECT_EQ(markerText(trophies.p1), "2");
    EXPECT_EQ(markerText(trophies.p2), "2");
}

// Pins 0 and 1 are gone at the start. Pulling 3 frees nothing as long as 2 still holds, and
// pulling 2 then drops the coins of both together.
TEST_F(ClassicTest, CoinsFallOnlyWhenNoPinIsLeftBelowThem) {
    startRun();
    ClassicRewardManager& board = *classic().rewardManager;
    const auto pull = [&](int pin) {
        board.PullPin(pin, 0);
        board.EndAnimation();
        frames();
    };
    board.SetPins(0b0011);
    pull(3);
    EXPECT_FALSE(canTap("claimPinPrize"));
    pull(2);
    EXPECT_TRUE(sees(fmt::format("+{}", board.rewards[2] + board.rewards[3])));
}

} // namespace
} // namespace pinvale::test
