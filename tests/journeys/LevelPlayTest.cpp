/*
 * Plays levels from the list as a player does: solving, failing, starting again, and turning and
 * unlocking the pages of buttons. Most tests open a list of equal levels that one shot down
 * solves, then tap, swipe and shoot, and read the outcome from the play scene, the page manager
 * and the stored progress.
 */
#include "backend/SolvedLevelsManager.h"
#include "play/LevelProgress.h"
#include "play/PageMenager.h"
#include "play/PageSwiper.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

class LevelPlayJourney : public PlayTest {
protected:
    /// Levels that are solved by a shot straight down.
    void openPages(int levels) {
        openList(std::vector(levels, LevelDescription{.bounces = 1, .ballHolder = {{0, -1}}}));
    }

    /// By a share of the screen's width; towards the next page when positive.
    void swipe(float share) {
        // A share of 0.25 drags from x = 337.5 to 202.5, which is 135 of 540. The drag runs
        // leftwards for the next page.
        drag({270 + 270 * share, 460}, {270 - 270 * share, 460});
        until([] { return !PageSwiper::instance->isSwiping; });
    }

    static PageMenager& pages() { return *PageMenager::instance; }
    // The place counts within the page shown: on the second page, place 0 is level 17.
    static const LevelButton& button(int place) { return pages().currlevelBtnsBlock.levelBtns.at(place); }
};

TEST_F(LevelPlayJourney, ASolveIsPaidAndLeadsToTheNextLevel) {
    openPages(20);
    tap("level1");
    EXPECT_TRUE(sees("level 1"));
    EXPECT_EQ(play().counterText->text, "1");
    shoot(270);
    until([] { return play().counterText->text == "0"; });
    EXPECT_TRUE(play().ReadyOpen);
    until("level 2");
    awaitNextLevel();
    EXPECT_EQ(BackEnd::SolvedLevelsManager::instance->oldLevelProgress, 1);

    tap("levels");
    EXPECT_TRUE(sees("1/300"));
    EXPECT_EQ(button(0).face->color, pages().solvedColor);
    EXPECT_EQ(button(1).face->color, pages().unsolvedColor);

    // After a restart the colour can only come from stored progress.
    boot();
    tap("levels");
    EXPECT_EQ(button(0).face->color, pages().solvedColor);
}

TEST_F(LevelPlayJourney, TheClosedBarrierFailsAndARestartPutsAllBack) {
    openPages(20);
    tap("level1");
    const Vec2 start = ballPosition();
    shoot(90);
    ASSERT_EQ(outcome(), Outcome::Failed);
    const auto homes = std::ranges::count_if(
        controls(), [](const drive::ControlInfo& control) { return control.name.find("home") != std::string::npos; });
    EXPECT_EQ(homes, 1) << "one way home";
    const Vec2 frozen = ballPosition();
    wait(1);
    EXPECT_EQ(ballPosition(), frozen);
    EXPECT_EQ(play().Ball->velocity(), Vec2(0));
    EXPECT_TRUE(play().ghost->isLive());
    EXPECT_LT(glm::distance(Vec2(play().ghost->position()), frozen), 1e-4f);

    tap("tryAgain");
    shoot(0); // One bounce opens the barrier, and the next fails.
    ASSERT_EQ(outcome(), Outcome::Failed);
    tapWhenShown("tryAgain");
    EXPECT_FALSE(canTap("tryAgain"));
    EXPECT_EQ(ballPosition(), start);
    EXPECT_EQ(play().counterText->text, "1");
    EXPECT_EQ(play().RedWall->localScale().x, 1);
    // The same shot as at first fails again, so the barrier opened by the bounce is closed once
    // more.
    shoot(90);
    EXPECT_EQ(outcome(), Outcome::Failed);
}

TEST_F(LevelPlayJourney, APageOpensOnceHalfOfThePageBeforeIsSolved) {
    openPages(40);
    // A page holds 16 levels, so eight open the next. Levels 1 to 7 are one short, and level 20,
    // index 19, lies on the second page and does not count. Solving level 8 below makes up the
    // half.
    for (int level = 0; level < 7; ++level) setLevelSolved(level);
    setLevelSolved(19);
    pages().switchPage(0);
    swipe(0.25f);
    tap("level17");
    frames(3);
    // Tapping a locked level makes its lock swell for a moment. Place 3 is level 20, which is
    // solved and so has no lock.
    EXPECT_GT(button(0).lock->localScale().x, 1);
    EXPECT_FALSE(button(3).lock->isActive());
    wait(1);
    EXPECT_EQ(button(0).lock->localScale().x, 1);

    swipe(-0.25f);
    tap("level8");
    shoot(270);
    until("level 9");
    tapWhenShown("levels");
    swipe(0.25f);
    tap("level17");
    EXPECT_TRUE(sees("level 17"));
}

TEST_F(LevelPlayJourney, OnlyALongSwipeTurnsThePageAndNeverPastTheEnds) {
    openPages(40);
    // Pages begin at levels 1, 17 and 33. The swipe of 0.15 is too short, and the first and fifth
    // would pass an end, so the page stays.
    const std::pair<float, const char*> swipes[] = {{-0.5f, "level1"}, {0.15f, "level1"}, {0.25f, "level17"},
                                                    {0.5f, "level33"}, {0.5f, "level40"}, {-0.5f, "level32"}};
    for (const auto& [share, shown] : swipes) {
        swipe(share);
        EXPECT_TRUE(canTap(shown)) << shown;
        EXPECT_FALSE(canTap("level41"));
        EXPECT_FLOAT_EQ(pages().currlevelBtnsBlock.root->position().x, screenSize.x / 2);
    }
}

TEST_F(LevelPlayJourney, ABestOfListTurnsItsPagesWithArrows) {
    boot();
    // Twenty levels make two pages, of 16 and 4.
    sequence().bestOfLevelsHardest.assign(20, *levelcode::encode({}));
    tap("specials");
    tapWhenShown("bestOf");
    tapWhenShown("hardest");
    swipe(0.5f);
    // No way back means that the swipe has left this list on its first page.
    EXPECT_FALSE(canTap("previousPage"));
    tap("nextPage");
    EXPECT_TRUE(canTap("level20"));
    EXPECT_FALSE(canTap("nextPage"));

    tap("previousPage");
    tap("level1");
    shoot(90);
    until("level 2");
    // Progress here is kept under "boh", so the level at the same index in the main chain stays
    // unsolved.
    EXPECT_TRUE(isLevelSolved(0, "boh"));
    EXPECT_FALSE(isLevelSolved(0));
}

} // namespace
} // namespace pinvale::test
