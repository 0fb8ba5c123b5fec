/*
 * Goes through the tutorial room as a player would: the demonstration, the mistakes with their
 * notes, and a solve that leads into the real game. SetUp leaves each test in the running
 * demonstration, and takeOver taps through its pages to hand the ball to the player. After that
 * hold and fling pull the ball, in room coordinates turned into screen points.
 */
#include "play/tutorial/TutorialColider.h"
#include "play/tutorial/TutorialMovement.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

class TutorialTest : public PlayTest {
protected:
    void SetUp() override {
        boot();
        tap("tutorial");
    }

    static TutorialMovement& room() { return *scene().root()->getBelow<TutorialMovement>(); }

    void takeOver() {
        for (int page = 0; page < 3; ++page) tap("next");
    }
    void hold(Vec2 pull) {
        // Read before the press, so the pull is measured from where the ball rested. The pointer
        // stays down afterwards, and fling adds the release.
        const Vec2 start = room().Ball->position();
        press(onScreen(start));
        moveTo(onScreen(start + pull));
        frames();
    }
    void fling(Vec2 pull) {
        hold(pull);
        release();
    }
};

TEST_F(TutorialTest, TheDemonstrationSolvesTheRoomOverAndOver) {
    const float exitY = room().RedWall->position().y;
    for (int round = 0; round < 2; ++round) {
        until([&] { return room().Ball->position().y > exitY + 1; });
        EXPECT_EQ(room().BounceCount, room().RequestedBounces);
        // Without this wait the ball of the first round, still above the exit, could satisfy the
        // condition of the second.
        until([] { return room().IsAnimating; });
    }
    room().Ball->get<TutorialColider>()->OkButtonBack();
    EXPECT_TRUE(sees("Pull and let go"));
    // The solves so far were the demonstration's, so they must not be credited to the player.
    EXPECT_FALSE(sees("Well done"));
}

TEST_F(TutorialTest, EachMistakeIsExplainedAndPutsTheBallBack) {
    takeOver();
    const Vec3 start = room().Ball->position();
    until("Press on the ball");
    hold({0.1f, 0.1f});
    EXPECT_TRUE(sees("Pull a little further"));
    release();
    EXPECT_TRUE(sees("Too slow"));

    for (const auto& [pull, note] : {std::pair{Vec2(0, -2), "The exit opens at 0"}, {Vec2(2, 0), "too many"}}) {
        fling(pull);
        until(note);
        // The ball is back while the note is still up, so the next fling starts from the same
        // place as the last.
        EXPECT_LT(glm::distance(room().Ball->position(), start), 1e-4f);
        until("Press on the ball", 3.1f);
        EXPECT_FALSE(sees(note));
    }
}

TEST_F(TutorialTest, ASolveLeadsThroughTheLoadingScreenToAGameThatPlays) {
    takeOver();
    fling({0.84f, 1.56f});
    tapWhenShown("watchAgain");
    // Watching again starts the demonstration anew, so its pages must be tapped through a second
    // time before the ball can be pulled.
    takeOver();
    fling({0.84f, 1.56f});
    tapWhenShown("finishTutorial");
    EXPECT_TRUE(GameStarter::instance->LoadingScreen->isActive());
    until([this] { return canTap("play"); });
    EXPECT_EQ(prefs().getInt("Tutorial"), 1);
    // The room must not leave its own view behind, as the game's levels are played with the
    // default camera.
    EXPECT_EQ(mainCamera().position, Camera::defaultPosition);
    EXPECT_EQ(mainCamera().size, Camera::defaultSize);

    playLevel({.exit = {ExitSide::Right}, .ballHolder = {{0, 0}}});
    shoot(0);
    EXPECT_EQ(outcome(), Outcome::Solved);
}

} // namespace
} // namespace pinvale::test
