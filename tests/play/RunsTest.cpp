/*
 * Plays whole runs through the menus: attempt and no-fail modes, range, daily and seasonal
 * speedruns. The fixture boots the game and replaces its levels with ones that a single straight
 * shot solves, so the tests can go through many levels with `pass` or lose one with `fail`.
 * Speedruns begin with a countdown, which awaitGo sits out before the first shot. The checks read
 * the texts on the screen as well as the state of play(), such as the timer and the chaser's
 * level.
 */
#include "competitions/dailySpeedrunManager.h"
#include "play/LevelProgress.h"
#include "play/PageMenager.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

/// Levels that are solved by a shot straight at their exit.
LevelSettings levelsTowards(const std::vector<ExitSide>& sides) {
    LevelSettings levels;
    for (const ExitSide side : sides) {
        // The code gives the level its exit, and Side is set to the same value separately;
        // leaveByTheExit and the chaser tests rely on the two agreeing.
        levels.push_back(LevelsSetting::fromCode(*levelcode::encode({.exit = {side}, .ballHolder = {{0, 0}}})));
        levels.back()->Side = static_cast<int>(side);
    }
    return levels;
}

LevelSettings plainLevels(int count) {
    return levelsTowards(std::vector(count, ExitSide::Right));
}

class RunsTest : public PlayTest {
protected:
    void SetUp() override {
        boot();
        // The short list goes in after boot() and replaces the normal levels, so a run over them
        // ends after three.
        sequence().normalLevels = plainLevels(3);
    }

    static void markSolved(int count, std::string_view suffix = {}) {
        for (int level = 0; level < count; ++level) setLevelSolved(level, suffix);
    }

    /// Taps through the menus, giving each pop-up the time to open or close.
    void choose(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            tapWhenShown(control);
            wait(0.3f);
        }
    }
    void awaitGo() {
        until([] { return !play().isPlaying321Go(); });
    }

    void leaveByTheExit() {
        // Indexed by the value of ExitSide, so the order has to match that enum: left, right,
        // bottom, top.
        constexpr float angles[] = {180, 0, 270, 90};
        shoot(angles[play().Side]);
        ASSERT_EQ(outcome(), Outcome::Solved);
    }
    void pass(int levels = 1) {
        for (int level = 0; level < levels; ++level) {
            leaveByTheExit();
            awaitNextLevel();
        }
    }
    void fail() {
        // Straight up misses an exit on the right, so this works only for levels whose exit is not
        // at the top.
        shoot(90);
        ASSERT_EQ(outcome(), Outcome::Failed);
        wait(0.3f);
    }

    // The record time is in hundredths of a second, and it is set along with the levels before the
    // run starts.
    void startDaily(LevelSettings levels, int recordTime) {
        sequence().dailySpeedrunLevels = std::move(levels);
        dailySpeedrunManager::instance->recordTime = recordTime;
        play().startDailySpeedrun();
    }
};

TEST(TimeTexts, PadEachFieldAndSwitchToHoursAfterSixtyOneMinutes) {
    EXPECT_EQ(Movement2::returnSpeedrunTimeText(59), "00:00:59");
    EXPECT_EQ(Movement2::returnSpeedrunTimeText(3723), "01:02:03");
    // The number counts hundredths: 6203 is 62.03 seconds, shown as minutes, seconds and
    // hundredths. From 366000, which is 61 minutes, the fields are hours, minutes and seconds.
    EXPECT_EQ(Movement2::returnTimeTextMilliseconds(6203), "01:02:03");
    EXPECT_EQ(Movement2::returnTimeTextMilliseconds(365'999), "60:59:99");
    EXPECT_EQ(Movement2::returnTimeTextMilliseconds(366'000), "01:01:00");
}

TEST_F(RunsTest, TheAttemptModeCountsFailsAndShotsCalledBack) {
    choose({"trophies", "challenges", "attemptMode", "chooseAttemptRange", "startAttempt"});
    fail();
    tap("tryAgain");
    fail();
    EXPECT_TRUE(sees("Fail count: 2"));
    tap("tryAgain");
    // A restart without a shot in the air costs nothing.
    tap("restart");
    EXPECT_TRUE(sees("Fail count: 2"));
    shoot(90, 0.3f);
    // This time the ball is flying, so the restart counts as the third fail, which the final text
    // shows.
    tap("restart");
    pass();
    EXPECT_TRUE(sees("1/100"));

    // The counter speaks of 100 levels, but the list has only three, and the run must be complete
    // when these run out.
    pass(2);
    EXPECT_TRUE(sees("Run complete"));
    EXPECT_EQ(play().AttemptCompletedText->text, "3");
    tapWhenShown("done");
    EXPECT_TRUE(canTap("play"));
}

TEST_F(RunsTest, NoFailEndsAtTheFirstFailOrTheLastLevel) {
    choose({"trophies", "challenges", "noFailMode", "startNoFail"});
    pass();
    fail();
    EXPECT_TRUE(play().completedNoFailPanel->isLive());
    // The run ends on the level that was failed, and there must be no way to try it again.
    EXPECT_EQ(play().levelText_->text, "Level 2");
    EXPECT_FALSE(canTap("tryAgain"));

    tap("again");
    pass(3);
    // After the last level the text stays at 3 and does not go on to a level that isn't there.
    EXPECT_EQ(play().levelText_->text, "Level 3");
    tapWhenShown("done");
    EXPECT_FALSE(play().noFailMode);
    EXPECT_TRUE(canTap("play"));
}

TEST_F(RunsTest, ARangeSpeedrunCoversItsRangeAndSpendsNoTicket) {
    sequence().normalLevels = plainLevels(builtInLevelCount);
    // Shortens the range to levels 101 and 102, so that two passes finish it. The result still
    // names the full range.
    play().speedrunEndLevels[1] = 101;
    markSolved(200);
    play().addTokens(2);
    choose({"trophies", "challenges", "rangeSpeedrun", "chooseSpeedrunRange", "range1", "startSpeedrun"});
    EXPECT_TRUE(sees("level 101"));
    EXPECT_TRUE(sees("0/2"));
    wait(61);
    pass(2);
    EXPECT_TRUE(sees("Levels 101 - 200"));
    // The last digit is left open, because the two passes add some seconds to the 61 waited.
    EXPECT_TRUE(sees("00:01:0"));
    EXPECT_EQ(prefs().getInt("tickets"), 2);
}

TEST_F(RunsTest, TheSolveThatCompletesTheFirstHundredOffersTheSpeedrun) {
    sequence().normalLevels = plainLevels(builtInLevelCount);
    // Level 0 is the only one of the first hundred left unsolved, and it is the one the button
    // level1 opens.
    for (int level = 1; level < 100; ++level) setLevelSolved(level);
    choose({"levels", "level1"});
    EXPECT_FALSE(GameModeChanger::instance->speedrunYayPanel->isLive());
    pass();
    wait(0.3f);
    ASSERT_TRUE(sees("Speedrun unlocked!"));

    tap("startFirstSpeedrun");
    awaitGo();
    EXPECT_TRUE(play().speedrun);
    EXPECT_TRUE(sees("level 1"));
    EXPECT_FALSE(GameModeChanger::instance->speedrunYayPanel->isLive());
}

TEST_F(RunsTest, LaterSolvesDoNotOfferItAgain) {
    sequence().normalLevels = plainLevels(builtInLevelCount);
    // Levels 0 and 1 are open, so solving level 0 makes only 99 of the hundred.
    for (int level = 2; level < 100; ++level) setLevelSolved(level);
    choose({"levels", "level1"});
    pass();
    wait(0.3f);
    EXPECT_FALSE(GameModeChanger::instance->speedrunYayPanel->isLive());
    // Now the hundred are complete, but the next pass solves a level that was solved already, and
    // that must not bring the offer.
    setLevelSolved(1);
    pass();
    wait(0.3f);
    EXPECT_FALSE(GameModeChanger::instance->speedrunYayPanel->isLive());
}

TEST_F(RunsTest, ARunWithoutLevelsDoesNotStart) {
    sequence().setLevelsNormal(builtInLevelCount);
    play().setSpeedrunMode(2);
    play().setFailCountMode(2);
    // The four starts run one after another in the same game, so a flag left set by one would show
    // in the checks that follow.
    for (const Action& start : {Action([] { play().startSpeedrun(true); }), Action([] { play().startAttemptMode(); }),
                                Action([] { play().startSpeedrun(); }), Action([] { play().startDailySpeedrun(); })}) {
        start();
        frames();
        EXPECT_TRUE(sees("no levels"));
        EXPECT_FALSE(play().speedrun || play().otherSpeedrun || play().attemptMode);
        EXPECT_TRUE(play().StartPanel->isActive());
    }
}

TEST_F(RunsTest, ADamagedLevelEndsTheRace) {
    auto levels = plainLevels(2);
    // Only the second level is damaged, so the race starts normally and has to end at the change
    // of levels.
    levels[1]->code = "damaged";
    startDaily(levels, 0);
    awaitGo();
    pass();
    EXPECT_TRUE(sees("can't be played"));
    EXPECT_FALSE(play().speedrun);
    EXPECT_TRUE(play().SpeedrunsPanel->isActive());
}

TEST_F(RunsTest, TheClockAndTheChaserWaitForGoAndThenKeepTheRecordsPace) {
    using enum ExitSide;
    startDaily(levelsTowards({Right, Top, Left, Left, Bottom}), 5000);
    // A shot during the countdown must have no effect: the ball still waits and the clock stands
    // at zero.
    shoot(0);
    EXPECT_EQ(state(), Outcome::Waiting);
    EXPECT_TRUE(sees("00:00:00"));
    EXPECT_TRUE(sees("0/5"));
    awaitGo();
    // It sets off every 10 seconds, and takes 0.35 of them to the right and 0.6 upwards.
    until([] { return play().chaserCurrLvl == 1; }, 11);
    EXPECT_NEAR(play().speedrunTimer, 10.35f, 0.05f);
    until([] { return play().chaserCurrLvl == 2; }, 11);
    EXPECT_NEAR(play().speedrunTimer, 20.6f, 0.05f);

    // Whoever catches up finds it where it stood on the first level.
    pass(2);
    EXPECT_TRUE(sees("2/5"));
    EXPECT_TRUE(play().chaserTransform->isLive());
    EXPECT_LT(glm::distance(play().chaserTransform->position(), play().startChaserPosition), 0.01f);
}

TEST_F(RunsTest, TheChaserRunsAlongItsSidesAxisWhereverTheNextLevelLies) {
    startDaily(levelsTowards({ExitSide::Right, ExitSide::Right}), 2000);
    Vec3& towardsRight = play().Level2Sc->SetPositions[static_cast<int>(ExitSide::Right)];
    // Lifts the place of the next level on the right by one unit, so a chaser heading straight for
    // it would leave its height.
    towardsRight += Vec3(0, 1, 0);
    awaitGo();
    // The start is noted after the countdown and before the first departure, which a record of 20
    // seconds over two levels puts at 10 seconds.
    const Vec3 start = play().chaserTransform->localPosition();
    until([&] { return play().chaserTransform->localPosition().x > start.x; }, 11);
    EXPECT_EQ(play().chaserTransform->localPosition().y, start.y);
}

TEST_F(RunsTest, TheLastExitStopsTheClockAndTheCameraGoesToTheFinishLine) {
    startDaily(levelsTowards({ExitSide::Right, ExitSide::Top}), 0);
    awaitGo();
    pass();
    leaveByTheExit();
    const float time = play().speedrunTimer;
    // The run is over but its result is not shown yet. A restart in this gap must neither start
    // the clock again nor take the last level back.
    tap("restart");
    wait(2);
    EXPECT_TRUE(sees("2/2"));
    EXPECT_EQ(play().speedrunTimer, time);
    // With a record time of 0 there is no pace to follow, so the chaser has not left its first
    // level.
    EXPECT_EQ(play().chaserCurrLvl, 0);
    EXPECT_EQ(Vec2(mainCamera().position), Vec2(play().finishLineTransform->position()));

    until([] { return !play().speedrun; });
    EXPECT_EQ(play().dailySpeedrunCompletedTimer->text, Movement2::returnSpeedrunTimeText(static_cast<int>(time)));
    // The levels of a daily run have their own numbering, so solving its first must not mark
    // normal level 0 as solved.
    EXPECT_FALSE(isLevelSolved(0));
    play().closeSpeedrunCompletedPanel();
    EXPECT_EQ(Vec2(mainCamera().position), Vec2(0));
    EXPECT_TRUE(play().SpeedrunsPanel->isActive());
}

TEST_F(RunsTest, ASeasonalSpeedrunNeedsItsSetSolvedAndStaysOffTheBoards) {
    sequence().halloweenLevels = plainLevels(seasonalLevelCount);
    // This list has one level and the season has 20, so the 0/20 further down shows that the run
    // does not pick it up.
    sequence().speedrunLevels = plainLevels(1); // Left by a published speedrun.
    play().setSpeedrunMode(1);
    markSolved(seasonalLevelCount - 1, halloweenSuffix);
    prefs().setInt("selectedPageh", 1);
    choose({"specials", "halloween", "halloweenSpeedrun"});
    EXPECT_TRUE(sees("19/20 levels"));
    EXPECT_FALSE(play().speedrun);

    markSolved(seasonalLevelCount, halloweenSuffix);
    choose({"close", "halloweenSpeedrun"});
    awaitGo();
    pass();
    // The reset comes after one solved level and has to bring back both the count of 0 and the
    // countdown.
    tap("speedrunReset");
    EXPECT_TRUE(sees("0/20"));
    awaitGo();
    pass(seasonalLevelCount);
    EXPECT_TRUE(sees("Speedrun complete"));
    EXPECT_EQ(play().speedrunCompletedNameText->text, "Halloween");
    EXPECT_FALSE(play().dailySpeedrunCompletedPanel->isActive());
    // The mode chosen before the run has to survive it, as the seasonal run uses its own levels.
    EXPECT_EQ(play().speedrunMode, 1);

    tapWhenShown("done");
    EXPECT_TRUE(canTap("play"));
    EXPECT_FALSE(PageMenager::instance->halloween);
}

} // namespace
} // namespace pinvale::test
