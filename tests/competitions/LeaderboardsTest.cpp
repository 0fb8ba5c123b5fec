/*
 * Sends scores and XP for the signed-in player and for added rivals, then reads the boards back as
 * the text of the rows on screen. Run times travel as negative hundredths of a second, so the
 * fastest run has the highest value and comes first. The daily board and the rank boards are drawn
 * into the same lists of one shared manager, so the tests also check that one board's rows don't
 * end up in another. Answers from the service arrive over later frames, which is why a wait stands
 * between an action and its check.
 */
#include "competitions/leaderboardsManager.h"

#include "competitions/CompetitionTest.h"

namespace pinvale::test {
namespace {

class Leaderboards : public CompetitionTest {
protected:
    static leaderboardsManager& boards() { return *leaderboardsManager::instance; }

    void openDailyBoard() {
        // The trophies step is skipped when its button is out of reach, so the helper also works
        // where the board's own button is already on show.
        if (canTap("trophies")) tap("trophies");
        tap("dailySpeedrunBoard");
        wait(1);
    }

    void earnXp(int amount) {
        onlineService().addCurrency({"XP", amount}, {}, fail);
        wait(1);
        // The XP is added on the service behind the game's back, so the game has to start again to
        // pick up the new total.
        restart();
        takeMessage();
    }
};

TEST_F(Leaderboards, DailyBoardShowsPrizesNeighboursAndTheChangeOfPlace) {
    publish(BackEnd::itemKind::dailySpeedrun, "x", {.levelObjects = "Bo*Cy"});
    // Rival1 takes 10 s, Rival2 20 s and so on. Ten of them fill the top list and three are left
    // below it.
    for (int i = 1; i <= 13; ++i) addRival(fmt::format("Rival{}", i), {{boards().dailyStatistic, -1000 * i}});
    openDailyBoard();
    const auto top = rowsOf(boards().runLists.topScoresContent);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top.front(), "1 Rival1 00m10s00ms 1K");
    EXPECT_EQ(top.back(), "10 Rival10 01m40s00ms 100");
    EXPECT_THAT(rowsOf(boards().runLists.aroundScoresContent), IsEmpty());
    EXPECT_FALSE(boards().yesterdaysWinnerText->isActive()) << "a heading over no previous winner";

    // 135 s lies behind Rival13's 130 s, so this run takes place 14. There is no earlier place to
    // compare with, so no arrow shows. The next run, 115 s, falls between Rival11 and Rival12 and
    // takes place 12, which gives the change of 2.
    boards().SubmitScore(-13500, {}, {}, true);
    wait(2);
    EXPECT_FALSE(boards().rankingArrowImg->isActive());
    boards().SubmitScore(-11500, {}, {}, true);
    wait(2);
    EXPECT_THAT(rowsOf(boards().runLists.aroundScoresContent),
                ElementsAre("11 Rival11 01m50s00ms", "12 Ada 01m55s00ms", "13 Rival12 02m00s00ms"));
    EXPECT_EQ(boards().rankingChangeText->text, "2");
    EXPECT_EQ(boards().rankingArrowImg->object()->localAngle(), 90);

    tap("credits");
    EXPECT_TRUE(sees("level 2: Cy"));
    tapWhenShown("closeCredits");
    tap("leaderboard/back");
    EXPECT_TRUE(canTap("dailySpeedrunBoard"));
}

TEST_F(Leaderboards, WinnerOfAClosedDayIsCrowned) {
    publish(BackEnd::itemKind::dailySpeedrun, "x", {});
    boards().SubmitScore(-8345, {}, {}, true);
    wait(2);
    EXPECT_TRUE(boards().crownObject->isActive());
    // Read before the day closes, so that the difference below is the prize for first place alone.
    const int coins = wallet().coins;

    advanceClock(day);
    restart();
    EXPECT_EQ(wallet().coins, coins + 1000);
    openDailyBoard();
    EXPECT_THAT(rowsOf(boards().runLists.topScoresContent), IsEmpty());
    EXPECT_THAT(rowsOf(boards().prevWinnerContent), ElementsAre("1 Ada 01m23s45ms"));
    EXPECT_TRUE(boards().yesterdaysWinnerText->isActive());
    tap("crowns");
    wait(2);
    EXPECT_THAT(rowsOf(boards().crownLists.topScoresContent), ElementsAre("1 Ada 1"));
}

TEST_F(Leaderboards, ABoardThatListsOnlyThePlayerIsNotCalledEmpty) {
    tap("trophies");
    tap("crownsBoard");
    wait(2);
    EXPECT_THAT(rowsOf(boards().crownLists.topScoresContent), IsEmpty());
    // The player's own row stands in the lower list even without a crown, so an empty top list is
    // not enough to call the board empty.
    EXPECT_THAT(rowsOf(boards().crownLists.aroundScoresContent), testing::SizeIs(1));
    EXPECT_FALSE(sees("Nobody is on this board yet"));
}

TEST_F(Leaderboards, ClassicRecordGivesTheBigCrownButNeverToTheNameless) {
    boards().SetCrowns("");
    EXPECT_FALSE(boards().bigCrownObject->isActive());

    // Just one write fails, so the 7 can reach the board only if the game sends it again.
    onlineService().injectFault("updateStatistic", {.times = 1});
    boards().SubmitScoreClassic(7, {}, {}, true);
    wait(2);
    EXPECT_TRUE(boards().bigCrownObject->isLive());
    tap("classic");
    tapWhenShown("classicLeaderboard");
    wait(2);
    EXPECT_THAT(rowsOf(boards().classicLists.topScoresContent), ElementsAre("1 Ada 7"));
    tap("classicBoard/back");
    EXPECT_TRUE(canTap("playClassic"));
}

TEST_F(Leaderboards, RisingInRankMovesThePlayerToTheNextBoard) {
    for (const int xp : {60, 150}) {
        earnXp(xp);
        tapWhenShown("ranks");
        wait(3);
        EXPECT_THAT(rowsOf(boards().runLists.topScoresContent), ElementsAre(fmt::format("1 Ada {}", wallet().xp)));
    }
    int formerValue = 0;
    readTop("RankIron", 1, [&](const online::Board& board) { formerValue = board.rows.at(0).value; });
    wait(1);
    // The row on the board left behind is kept, but its value is overwritten with -1.
    EXPECT_EQ(formerValue, -1);
}

TEST_F(Leaderboards, XpReportNeitherDoublesRowsNorReachesAnotherBoard) {
    publish(BackEnd::itemKind::dailySpeedrun, "x", {});
    earnXp(60);
    tapWhenShown("ranks");
    // Reports the same 60 XP while its board is open: the redraw must replace the row, not add a
    // second one.
    boards().SubmitRankScore(60, {}, {}, true);
    wait(3);
    EXPECT_THAT(rowsOf(boards().runLists.topScoresContent), ElementsAre("1 Ada 60"));

    tap("leaderboard/back");
    openDailyBoard();
    // The daily board is open now and uses the same lists, so the answer to a rank report must not
    // draw into them.
    boards().SubmitRankScore(60, {}, {}, true);
    wait(3);
    EXPECT_THAT(rowsOf(boards().runLists.topScoresContent), IsEmpty());
}

} // namespace
} // namespace pinvale::test
