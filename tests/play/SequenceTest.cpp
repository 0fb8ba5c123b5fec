/*
 * Plays lists of small generated levels and checks how one level follows another: where the next
 * one slides in from, which solves are recorded, and what happens with damaged entries or a list
 * that has become shorter. The tests open a list, tap or load a level and then call passLevel,
 * which solves it and waits until the next step is reached. They share the game's single
 * instances, so a test sets up its own list before it plays.
 */
#include "play/LevelProgress.h"
#include "play/PageMenager.h"
#include "play/levelProgressManager.h"
#include "shell/UIManager.h"
#include "support/PlayTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace pinvale::test {
namespace {

/// A level that is solved by shooting straight at its exit.
LevelDescription towards(ExitSide side) {
    return {.exit = {side}, .ballHolder = {{0, 0}}, .objects = {{ObjectKind::Wall, {0.9f, 2.5f}, 90}}};
}

class SequenceTest : public PlayTest {
protected:
    void openPlainList(int levels) { openList(std::vector(levels, towards(ExitSide::Bottom))); }

    void solveLevel() {
        // Indexed by the side of the exit: 0 left, 1 right, 2 bottom, 3 top. A bottom exit, side
        // 2, is shot at with 270 degrees.
        constexpr float angles[] = {180, 0, 270, 90};
        shoot(angles[play().Side]);
        ASSERT_EQ(outcome(), Outcome::Solved);
    }
    void passLevel() {
        solveLevel();
        awaitNextLevel();
    }
};

TEST_F(SequenceTest, TheNextLevelComesFromWhereTheBallLeft) {
    using enum ExitSide;
    openList({towards(Left), towards(Right), towards(Bottom), towards(Top), towards(Left)});
    tap("level1");
    // Four directions need five levels, because the fourth solve must still have a next level to
    // move to.
    for (const Vec2 from : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        solveLevel();
        until([] { return sequence().StartTransition; });
        // A few frames into the slide both levels are off the centre, so their positions have a
        // direction. Only that direction is compared: the next level lies where the ball left, the
        // previous one opposite.
        frames(5);
        EXPECT_EQ(normalized(Vec2(sequence().returnLevelTransform()->position())), from);
        EXPECT_EQ(normalized(Vec2(sequence().getPreviousLevelObject()->position())), -from);
        EXPECT_FALSE(canTap("home"));
        awaitNextLevel();
        EXPECT_EQ(sequence().returnLevelTransform()->position(), Vec3(0));
        EXPECT_LT(glm::length(ballPosition()), 0.01f);
    }
}

TEST_F(SequenceTest, AnExitSideThatIsNoneSlidesFromTheRight) {
    openPlainList(2);
    sequence().Level[0]->Side = 9;
    tap("level1");
    // A fixed angle is used because the table in solveLevel has entries for sides 0 to 3 only.
    shoot(270);
    until([] { return sequence().StartTransition; });
    EXPECT_GT(sequence().returnLevelTransform()->position().x, 0);
}

TEST_F(SequenceTest, ThreeHundredLevelsInARowLeaveNothingBehind) {
    openPlainList(builtInLevelCount);
    tap("level1");
    std::size_t afterThree = 0;
    for (int level = 1; level < builtInLevelCount; ++level) {
        passLevel();
        frames();
        // The count after three passes is the yardstick for the end of the run; objects made once
        // during the first levels are already in it.
        if (level == 3) afterThree = scene().objectCount();
        // The hundredth solve offers the speedrun; a player who wants to go on closes the offer.
        if (level == 100) {
            tapWhenShown("closePopUp");
            until([] { return !GameModeChanger::instance->speedrunYayPanel->isLive(); });
        }
    }
    EXPECT_TRUE(sees("level 300"));
    EXPECT_EQ(PageMenager::instance->selectedPage(), 18);
    passLevel();
    frames();

    EXPECT_LE(scene().objectCount(), afterThree);
    EXPECT_TRUE(play().StartPanel->isActive());
    EXPECT_EQ(play().LevelProgressText->text, "300/300");
    EXPECT_EQ(PageMenager::instance->selectedPage(), 18);
}

TEST_F(SequenceTest, ProgressSurvivesAKill) {
    // The child has threads of its own, and shares nothing with this process but the folder.
    const pid_t child = fork();
    if (child == 0) {
        openPlainList(3);
        tap("level1");
        passLevel();
        std::this_thread::sleep_for(std::chrono::seconds(1)); // Saving goes on beside the game.
        // SIGKILL can't be caught, so no destructor or exit handler gets to save anything. What
        // the parent finds after its own boot was already written while the child played.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended in some other way would prove nothing about the kill, so the test stops
    // here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    boot();
    EXPECT_TRUE(isLevelSolved(0));
    EXPECT_FALSE(isLevelSolved(1));
}

TEST_F(SequenceTest, ADamagedEntryIsRefused) {
    openPlainList(3);
    sequence().Level[1]->code = "not a level";
    tap("level2");
    EXPECT_TRUE(sees("This level can't be played"));
    EXPECT_TRUE(play().LevelPanel->isActive());

    UIManager::instance->closeMessage();
    tapWhenShown("level1");
    const std::size_t objects = scene().objectCount();
    // Solving the first level leads straight into the damaged second one. The refusal must return
    // to the list, keep the solve just made and leave no half-built level among the objects.
    passLevel();
    EXPECT_TRUE(sees("This level can't be played"));
    EXPECT_TRUE(play().LevelPanel->isActive());
    EXPECT_TRUE(isLevelSolved(0));
    EXPECT_FALSE(sequence().codeLevelLevelModeClone);
    EXPECT_LE(scene().objectCount(), objects);
}

TEST_F(SequenceTest, LevelsOfASpeedrunMarkNothingInTheList) {
    openPlainList(3);
    // The speedrun plays the same entries as the plain list, so a solve recorded by mistake would
    // show up as level 0 being solved.
    sequence().dailySpeedrunLevels = sequence().Level;
    play().speedrun = play().dailySpeedrun = true;
    play().LoadSelectedLevel(sequence().dailySpeedrunLevels[0], 0);
    passLevel();
    EXPECT_EQ(play().speedrunLvlProgressText->text, "1/3");
    EXPECT_FALSE(isLevelSolved(0));
}

TEST_F(SequenceTest, AutoPlayedCodesMarkNothingInTheList) {
    openPlainList(3);
    playLevel(towards(ExitSide::Top));
    sequence().makeACopy();
    sequence().SetLevel(sequence().codeLevel, Mode2LevelMenager::singleCode, 3);
    awaitNextLevel();
    EXPECT_FALSE(prefs().has("-1"));
    EXPECT_FALSE(sequence().codeLevelClone);
}

TEST_F(SequenceTest, EachListHasItsOwnKeysWhateverCameBefore) {
    using M = Mode2LevelMenager;
    const std::pair<void (M::*)(int), std::string> lists[] = {{&M::setLevelsNormal, ""},
                                                              {&M::setLevelsHalloween, "h"},
                                                              {&M::setLevelsChristmas, "c"},
                                                              {&M::setBestOfLevels, "bo"},
                                                              {&M::setBestOfLevelsHardest, "boh"},
                                                              {&M::setBestOfLevelsSatisfying, "bos"},
                                                              {&M::setBestOfLevelsAttractive, "boa"}};
    boot();
    for (const auto& before : lists) {
        // Every ordered pair is tried, a list after itself included, so a suffix left over from
        // the earlier choice can't go unnoticed.
        for (const auto& [select, suffix] : lists) {
            (sequence().*before.first)(20);
            (sequence().*select)(20);
            EXPECT_EQ(sequence().returnSufix(), suffix) << "after " << before.second;
        }
    }
}

TEST_F(SequenceTest, AShorterListChosenLaterDoesNoHarm) {
    openPlainList(40);
    // Level 39 and page 2 exist in a list of forty but not in one of two, so both are stale once
    // the shorter list is opened.
    play().loadListLevel(39);
    PageMenager::instance->setSelectedPage(2);
    openPlainList(2);
    play().BactToSelect();
    frames();
    EXPECT_TRUE(canTap("level2"));
    // Two levels have the indexes 0 and 1, so 2 is the first that must be refused.
    EXPECT_FALSE(play().loadListLevel(2));
}

TEST_F(SequenceTest, TheProgressTextGoesBothWays) {
    boot();
    levelProgressManager& progress = *levelProgressManager::Instance;
    EXPECT_EQ(progress.getTotalLevelProgressString(), std::string(301, '0'));

    setLevelSolved(0);
    setLevelSolved(5);
    // The text replaces what it covers and leaves the rest. Levels 0 and 5 were solved: the first
    // 0 clears level 0, the 1 sets level 1, the x counts as solved for level 3, and level 5 lies
    // beyond the text and stays. That leaves 1, 3 and 5, hence 3/300.
    progress.setTotalLevelProgressFromString("010x");
    EXPECT_EQ(progress.getTotalLevelProgressString(), "010101" + std::string(295, '0'));
    EXPECT_EQ(play().LevelProgressText->text, "3/300");
}

TEST(ExitSideOfTheBall, IsTheOneItIsFurthestBeyond) {
    // Both (5, 6) and (3, 5) have the larger y, yet the first belongs to the right and the second
    // to the top, so comparing the bare coordinates is not enough.
    const std::pair<Vec2, int> cases[] = {{{-3, 0}, 0}, {{5, 6}, 1}, {{3, -6}, 2}, {{3, 5}, 3}, {{1, -1}, 2}};
    for (const auto& [position, side] : cases) EXPECT_EQ(Mode2LevelMenager::getSideFromBallPosition(position), side);
}

} // namespace
} // namespace pinvale::test
