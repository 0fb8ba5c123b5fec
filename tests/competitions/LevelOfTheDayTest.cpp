/*
 * Checks the streak arithmetic on its own, then plays the level of the day across several days by
 * moving the service's clock. A day is published, started and solved through the fixture's
 * helpers, and solve() reports the coins gained, so payment can be compared directly. The streak
 * is kept as a statistic on the service, and the prize is paid only once that write has succeeded.
 */
#include "competitions/levelOfTheDayManager.h"

#include "competitions/CompetitionTest.h"

namespace pinvale::test {
namespace {

TEST(Streaks, BonusIsAPerCentADayRoundedUpToFive) {
    // Each case is prize, streak and bonus. A prize of 50 with a streak of 7 gives 3.5, which
    // rounds up to 5; 40 with 25 gives exactly 10 and stays there. A streak of 0 gives nothing,
    // not 5.
    const int cases[][3] = {{50, 7, 5}, {25, 12, 5}, {10, 1, 5}, {40, 25, 10}, {100, 40, 40}, {100, 0, 0}};
    for (const auto& [prize, streak, bonus] : cases) EXPECT_EQ(levelOfTheDayManager::streakBonus(prize, streak), bonus);
}

TEST(Streaks, BoardListsEachPlayerOnceWithThisPeriodFirst) {
    const auto row = [](const char* name, int value) { return online::BoardRow{name, name, 0, value}; };
    std::string merged;
    // A is in both lists and keeps the 12 of the first. B and D tie at 5, and B comes first
    // because its row is from this period.
    for (const auto& entry :
         levelOfTheDayManager::mergeStreaks({row("A", 12), row("B", 5)}, {row("A", 11), row("C", 9), row("D", 5)})) {
        merged += fmt::format("{}{} ", *entry.displayName, entry.value);
    }
    EXPECT_EQ(merged, "A12 C9 B5 D5 ");
}

class LevelOfTheDay : public CompetitionTest {
protected:
    static levelOfTheDayManager& daily() { return *levelOfTheDayManager::Instance; }

    void publishLevel(double version = 3) {
        publish(BackEnd::itemKind::levelOfTheDay, levelCode(), {.version = version, .prize = 100});
    }

    void nextDay() {
        advanceClock(day);
        // The clock has moved without the game, so a new login comes before the new day's level is
        // published.
        BackEnd::loginManager::instance->Login({}, {}, {});
        wait(3);
        publishLevel();
    }

    void start() {
        tap("dailyLevel");
        until([] { return play().onLevelOfTheDay; });
        wait(1);
    }

    /// Solves the level in play, and tells what that paid.
    int solve() {
        const int before = wallet().coins;
        solveLevel();
        until([] { return daily().strikesPanel->isActive(); });
        // Leaves time for a late payment, or for a wrong second one, to show in the balance.
        wait(4);
        return wallet().coins - before;
    }

    void goHome() {
        tap("strikesPanel/back");
        tap("levelOfTheDayPanel/home");
        closeCongratulations();
    }
};

TEST_F(LevelOfTheDay, StreakGrowsPaysOnceAndBreaks) {
    publishLevel();
    start();
    EXPECT_EQ(solve(), 100);
    EXPECT_EQ(daily().strikesText->text, "1 streak");
    EXPECT_THAT(rowsOf(daily().strikesContent), ElementsAre("1 Ada 1"));
    EXPECT_TRUE(sees("new level in 23h59m"));
    tap("keepPlaying");
    // The same level solved again on the same day pays nothing.
    EXPECT_EQ(solve(), 0);
    goHome();

    nextDay();
    start();
    // One or two percent of 100 rounds up to 5, so the second day pays 100 + 5.
    EXPECT_EQ(solve(), 105);
    EXPECT_EQ(daily().strikesText->text, "2 streaks");
    goHome();

    // Two days pass and the first of them goes unsolved, so the streak starts again at 1 and the
    // bonus is gone.
    nextDay();
    nextDay();
    start();
    EXPECT_EQ(solve(), 100);
    EXPECT_EQ(daily().strikesText->text, "1 streak");
}

TEST_F(LevelOfTheDay, BoughtFreezeCarriesTheStreakAndTheNextSolveCounts) {
    // Gives the player a streak of 1 directly on the service. Moving on by a day then makes it a
    // streak that today's solve or a freeze has to carry.
    onlineService().updateStatistic("Strikes", 1, {}, {}, fail);
    onlineService().addCurrency({"CN", 5000}, {}, fail);
    wait(1);
    advanceClock(day);
    restart();
    publishLevel();
    const int coins = wallet().coins;

    tap("trophies");
    tap("streaks");
    until("1 streak");
    tap("freeze");
    tapWhenShown("buyFreeze");
    wait(1);
    EXPECT_LT(wallet().coins, coins);
    EXPECT_EQ(wallet().streakFreezes, 1);
    tap("closeFreeze");
    // The same button does two things: with no freeze in hand it leads to the purchase, with one
    // in hand it uses it up, so the count falls from 1 to 0.
    tap("freeze");
    wait(1);
    EXPECT_EQ(wallet().streakFreezes, 0);
    tap("strikesPanel/back");
    tap("trophyView/back");

    nextDay();
    start();
    solve();
    // The frozen day adds nothing itself but keeps the 1 alive, so this solve makes it 2.
    EXPECT_EQ(daily().strikesText->text, "2 streaks");
}

TEST_F(LevelOfTheDay, ReplacedLevelCountsForNothingAndOffersTheNewOne) {
    publishLevel();
    start();
    // Publishing again replaces the level while the old one is still in play.
    publishLevel();
    solveLevel();
    until("A new level is here");
    EXPECT_EQ(daily().myStreaks, 0);
    tapWhenShown("playNewOne");
    wait(1);
    EXPECT_EQ(solve(), 100);
}

TEST_F(LevelOfTheDay, FailedWritePaysNothingUntilTheNextSolve) {
    publishLevel();
    start();
    // Two faults use up the first write and its repeat. The solve after that finds the service
    // working and is paid in full, so the failed one has not used up the day's prize.
    onlineService().injectFault("updateStatistic", {.times = 2});
    EXPECT_EQ(solve(), 0);
    EXPECT_EQ(takeMessage(), "Something went wrong when trying to report a score");
    tap("keepPlaying");
    EXPECT_EQ(solve(), 100);
}

TEST_F(LevelOfTheDay, NewerFormatAsksForAnUpdate) {
    // The other tests publish version 3, which the game accepts; 4 is beyond it and must be
    // refused without leaving the start screen.
    publishLevel(4);
    tap("dailyLevel");
    wait(1);
    EXPECT_EQ(takeMessage(), "In order to play Level of the day, please update the game");
    EXPECT_TRUE(canTap("dailyLevel"));
}

} // namespace
} // namespace pinvale::test
