/*
 * Plays daily, published and hand-picked speedruns from start to finish and checks which levels
 * they hold and which times reach the board. The fixture publishes three levels and a daily run of
 * the first; tests then replace the daily run or fill the curator's picks. awaitGo must come
 * before the first shot of a run, and finishRun then solves the levels in turn and waits for the
 * result screen. Levels are compared by code, because the codes and ids share an index.
 */
#include "competitions/CompetitionTest.h"
#include "competitions/PickedLevels.h"
#include "competitions/leaderboardsManager.h"
#include "competitions/speedrunManager.h"
#include "platform/storage/ListFile.h"

namespace pinvale::test {
namespace {

using testing::EndsWith;

class Speedruns : public CompetitionTest {
protected:
    void SetUp() override {
        CompetitionTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            // ids[i] belongs to levelCode(i); pick and the order checks rely on that.
            ids.push_back(publish(BackEnd::itemKind::collectionLevel, levelCode(i), {.creatorDisplayName = "Ada"}));
        }
        publishDaily(ids[0]);
    }

    static std::vector<std::string> topRows() {
        return rowsOf(leaderboardsManager::instance->runLists.topScoresContent);
    }

    static std::vector<std::string> dailyCodes() {
        std::vector<std::string> codes;
        for (const auto& level : sequence().dailySpeedrunLevels) codes.push_back(level->code);
        return codes;
    }

    void publishDaily(const std::string& levelIDs) { publish(BackEnd::itemKind::dailySpeedrun, levelIDs, {}); }

    void openGrid() {
        tap("speedrun");
        until([&] { return canTap("playDaily"); });
        wait(0.5f);
    }

    void awaitGo() {
        // The run exists before its countdown is over, so both are checked before a test starts to
        // play.
        until([] { return play().speedrun && !play().isPlaying321Go(); });
    }

    void finishRun(int levels) {
        awaitGo();
        for (int i = 0; i < levels; ++i) {
            // The counter shows the levels already solved, so a run of three begins at 0/3. After
            // the last level there is no next one to wait for.
            EXPECT_TRUE(sees(fmt::format("{}/{}", i, levels)));
            solveLevel();
            if (i + 1 < levels) awaitNextLevel();
        }
        until([&] { return canTap("runAgain"); });
        wait(2);
    }

    void pick(std::initializer_list<int> levels) {
        for (const int i : levels) PickedLevels::instance->addSpeedrunLevel(levelCode(i), "Ada", ids[i]);
    }

    void tapOnPick(int row, const std::string& control) {
        // Positions count upwards from the bottom of the screen and taps downwards from the top,
        // so y is turned over.
        const Vec2 place = PickedLevels::instance->pickedLevelsHolder->child(row)->find(control)->position();
        tap(Vec2(place.x, screenSize.y - place.y));
    }

    std::vector<std::string> ids;
};

TEST_F(Speedruns, DailyRunPlaysItsOrderAndKeepsTheBestTime) {
    // The double space must not count as an empty id, and a level listed twice is played twice: 1,
    // 0, 1.
    publishDaily(ids[1] + "  " + ids[0] + " " + ids[1]);
    openGrid();
    tap("playDaily");
    finishRun(3);
    EXPECT_THAT(dailyCodes(), ElementsAre(levelCode(1), levelCode(0), levelCode(1)));
    const auto best = topRows();
    // The time itself varies, so only its ending and the prize are compared.
    EXPECT_THAT(best, ElementsAre(EndsWith("ms 1K")));
    EXPECT_TRUE(sees("ends in 23h59m"));

    const int fetches = onlineService().callCount("getItems");
    tap("runAgain");
    awaitGo();
    // Two idle seconds make the second run slower, so an unchanged row shows that the better time
    // was kept. The unchanged count of fetches shows that the levels were not loaded again.
    wait(2);
    finishRun(3);
    EXPECT_EQ(topRows(), best);
    EXPECT_EQ(onlineService().callCount("getItems"), fetches);
    tap("leaderboard/back");
    EXPECT_TRUE(comesTrue([&] { return canTap("playDaily"); }));
}

TEST_F(Speedruns, RunOfAReplacedDailySendsNoTime) {
    openGrid();
    tap("playDaily");
    awaitGo();
    // The daily run changes while the old one is being played, so the old run's time belongs on no
    // current board.
    publishDaily(ids[1]);
    solveLevel();
    until("The new daily leaderboard has already started!");
    wait(2);
    EXPECT_THAT(topRows(), IsEmpty());
}

TEST_F(Speedruns, DailyWithMissingLevelsIsRefused) {
    openGrid();
    // One id matches no level, and the other text holds no id at all. A run with a gap is refused,
    // not shortened.
    for (const std::string& levelIDs : {ids[0] + " gone", std::string(" ")}) {
        publishDaily(levelIDs);
        tap("playDaily");
        wait(1);
        EXPECT_EQ(takeMessage(), "something went wrong, no levels found");
    }
}

TEST_F(Speedruns, PublishedRunCanBeResetAndHasItsOwnBoard) {
    publish(BackEnd::itemKind::speedrun, ids[1] + " " + ids[0], {.levelTitle = "Sprint", .category = 12});
    openGrid();
    const auto& published = *speedrunManager::instance->speedruns;
    const auto sprint = std::ranges::find(published, 12, [](const auto& run) { return run->displayProperty.category; });
    // An assertion, because the iterator is dereferenced right after it.
    ASSERT_NE(sprint, published.end());
    tap(onScreen((*sprint)->speedrunUIPart->object()->find("playSpeedrun")->position()));
    awaitGo();
    solveLevel();
    awaitNextLevel();
    EXPECT_TRUE(sees("1/2"));
    // Reset has to lead back to the first level with the counter at zero, since finishRun expects
    // 0/2.
    tap("speedrunReset");
    finishRun(2);
    EXPECT_EQ(topRows().size(), 1u);
    // The board's name is built from the run's category, 12 here, which keeps its times apart from
    // the daily ones.
    EXPECT_EQ(leaderboardsManager::instance->speedrunStatistic(), "Speedrun12");
    tap("credits");
    EXPECT_TRUE(comesTrue([&] { return sees("level 1: Ada"); }));
}

TEST_F(Speedruns, CuratorOrdersPicksAndPublishesThem) {
    pick({0, 1, 2});
    openGrid();
    tap("picks");
    // Row 2 is selected and moved up one place, turning 0, 1, 2 into 0, 2, 1. Each change is saved
    // to the file at once.
    tapOnPick(2, "position");
    tap("moveUp");
    EXPECT_THAT(loadList<std::string>(dataFolder().shared(), "pickedLevelsIDs.fun"),
                ElementsAre(ids[0], ids[2], ids[1]));
    tapOnPick(0, "remove");
    tap("moveUp"); // The selection has followed its row to the top.
    // Makes the new daily run later than the one published in SetUp.
    advanceClock(1);
    tap("publishDaily");
    wait(1);
    EXPECT_EQ(takeMessage(), "Speedrun successfully published!");

    tap("pickedLevelsPanel/back");
    tap("playDaily");
    awaitGo();
    // Removing the first pick left 2, 1, and moving the top row up changed nothing.
    EXPECT_THAT(dailyCodes(), ElementsAre(levelCode(2), levelCode(1)));
}

TEST_F(Speedruns, TrialOfPicksNeverCountsAsTheDailyRun) {
    openGrid();
    tap("playDaily");
    awaitGo();
    // Both the write and its repeat fail, so a daily time remains unsent when the trial begins.
    // Neither that time nor the trial's own may reach the board through the trial.
    onlineService().injectFault("updateStatistic", {.times = 2});
    finishRun(1);
    tap("leaderboard/back");

    pick({2});
    tapWhenShown("picks");
    tap("startPicked");
    awaitGo();
    // A reset must not turn the trial into a counted run.
    tap("speedrunReset");
    finishRun(1);
    EXPECT_TRUE(play().myPickDailySpeedrun);
    EXPECT_THAT(topRows(), IsEmpty());

    tap("runAgain");
    awaitGo();
    // After a trial, running again plays the published daily run, not the picks.
    EXPECT_THAT(dailyCodes(), ElementsAre(levelCode(0)));
}

TEST_F(Speedruns, UnevenPickFilesAreCutAndOnlyCuratorsPublish) {
    pick({0, 1});
    // Two ids now stand against one credit. Loading cuts the lists to the shortest, so one pick is
    // left.
    saveList<std::string>(dataFolder().shared(), "pickedLevelsCredits.fun", {"Ada"});
    admin().setCurator("Ada", false);
    restart();
    openGrid();
    EXPECT_FALSE(canTap("picks"));
    // The button is hidden from a player who isn't a curator, so the panel is opened directly to
    // show that publishing is refused there as well.
    PickedLevels::instance->showPickedLevels();
    frames();
    EXPECT_EQ(PickedLevels::instance->pickedLevelsHolder->childCount(), 1);
    tap("publishDaily");
    wait(1);
    EXPECT_THAT(takeMessage(), testing::HasSubstr("urator"));

    // With the last pick gone, neither button may do anything: no message, and the panel stays
    // open.
    tapOnPick(0, "remove");
    tap("publishDaily");
    tap("startPicked");
    wait(1);
    EXPECT_EQ(takeMessage(), "");
    EXPECT_TRUE(canTap("startPicked"));
}

} // namespace
} // namespace pinvale::test
