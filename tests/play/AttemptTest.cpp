/*
 * Plays short levels and checks how a shot is launched, counted and judged. A test builds a level
 * with playLevel, then pulls and releases the ball with shoot, or with aim and release where the
 * pull itself matters. outcome and until let the flight run on, while state reads it as it stands,
 * so the order of these calls decides which moment is tested. Angles are in degrees, with 0 to the
 * right and 90 up, and the ball is pulled the opposite way.
 */
#include "platform/core/Random.h"
#include "play/Sling.h"
#include "play/levelProgressManager.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

using AttemptTest = PlayTest;

const LevelDescription straightUp{.bounces = 0, .exit = {ExitSide::Top}};

/// Shot straight down, the ball comes back up through the exit.
const LevelDescription offTheFloor{.bounces = 1, .exit = {ExitSide::Top}, .ballHolder = {{0, -1}}};

// With a tolerance of 0.8, a pull of 0.8 gives 0.6, one of 1.6 gives 0.8, and the 50 long pull
// (30, -40) gives no more than 0.8. The zero pulls must come out as exact zeros: a NaN from 0 / 0
// would compare unequal.
TEST(SoftPull, GrowsSmoothlyToTheToleranceAndStaysFinite) {
    EXPECT_FLOAT_EQ(softPull({0.8f, 0}, 0.8f).x, 0.6f);
    EXPECT_FLOAT_EQ(softPull({0, 1.6f}, 0.8f).y, 0.8f);
    EXPECT_FLOAT_EQ(glm::length(softPull({30, -40}, 0.8f)), 0.8f);
    EXPECT_EQ(softPull(Vec2(0), 0), Vec2(0));
    EXPECT_EQ(softPull(Vec2(0), -0.1f), Vec2(0));
}

TEST_F(AttemptTest, AHairOfPullIsRefused) {
    playLevel(straightUp);
    shoot(90, 0.1f);
    EXPECT_EQ(outcome(), Outcome::Waiting);
    EXPECT_TRUE(sees("Too slow, try again"));
    wait(1.6f);
    EXPECT_FALSE(sees("Too slow"));
}

// A shot upwards pulls the ball down from (0, 0) onto the wall at (0, -0.8). After the refusal the
// level is still playable: a shot to the right pulls the ball left, clear of the wall, and it
// flies.
TEST_F(AttemptTest, ABallOnAnObstacleDimsAndIsRefused) {
    playLevel({.ballHolder = {{0, 0}}, .objects = {{ObjectKind::Wall, {0, -0.8f}}}});
    const auto veil = launcher().normalBallSkin->get<Sprite>();
    aim(90);
    EXPECT_GT(veil->color.a, 0);
    release();
    EXPECT_EQ(outcome(), Outcome::Waiting);
    EXPECT_TRUE(sees("Make sure that the ball isn't touching anything"));
    // The dimming ends in the frames after the release, so they have to run before the colour is
    // read.
    frames();
    EXPECT_EQ(veil->color.a, 0);

    shoot(0);
    EXPECT_EQ(state(), Outcome::Flying);
}

TEST_F(AttemptTest, TheBallFliesAtASteadySpeedThatThePullSets) {
    // Far more bounces are asked than the flight uses up, so wall contacts don't end it while the
    // speed is measured.
    playLevel({.bounces = 50, .exit = {ExitSide::Top, 0, 0.25f}, .ballHolder = {{0, 0}}});
    aim(10, 0.5f);
    EXPECT_TRUE(launcher().Balls.front()->isActive());
    release();
    EXPECT_FALSE(launcher().Balls.front()->isActive());
    for (int frame = 0; frame < 240; ++frame, frames()) ASSERT_NEAR(glm::length(play().Ball->velocity()), 4, 0.03f);
    EXPECT_GT(play().BounceCount, 3);

    // A speed of 14, set from outside the launch, must be cut to maxSpeed by the next frames.
    play().Ball->setVelocity({14, 0});
    frames();
    EXPECT_NEAR(glm::length(play().Ball->velocity()), BallLouncher::maxSpeed, 1e-3f);
}

TEST_F(AttemptTest, OnlyTheAskedBouncesSolve) {
    struct Case {
        const char* what;
        LevelDescription level;
        float angle;
        Outcome expected;
        int counted;
    };
    // The obstacle at (0, -3) lies between the ball at (0, -1) and the floor, so it takes the hit
    // that the floor would have had.
    const auto with = [](ObjectKind kind) {
        LevelDescription level = offTheFloor;
        level.objects = {{kind, {0, -3}}};
        return level;
    };
    // At angle 0 the ball runs between the side walls: the first contact counts, and the second
    // fails the shot without being counted, hence 1. The neutral wall sends the ball back with
    // nothing counted, so it meets an exit that is still closed.
    const Case cases[] = {
        {"no bounce asked", straightUp, 90, Outcome::Solved, 0},
        {"one bounce", offTheFloor, 270, Outcome::Solved, 1},
        {"the closed barrier", offTheFloor, 90, Outcome::Failed, 0},
        {"one too many", offTheFloor, 0, Outcome::Failed, 1},
        {"an obstacle counts", with(ObjectKind::Wall), 270, Outcome::Solved, 1},
        {"a neutral one does not", with(ObjectKind::NeutralWall), 270, Outcome::Failed, 0},
        {"a laser fails", with(ObjectKind::Laser), 270, Outcome::Failed, 0},
    };
    for (const Case& shot : cases) {
        SCOPED_TRACE(shot.what);
        playLevel(shot.level);
        shoot(shot.angle);
        EXPECT_EQ(outcome(), shot.expected);
        EXPECT_EQ(play().BounceCount, shot.counted);
    }
}

// The pull presses the ball against the left wall, and leaving that wall must not count. The right
// wall then makes 1 and the left wall 2, so the ball is on the left at the second count. Had the
// launch counted, 2 would already come at the right wall.
TEST_F(AttemptTest, TheWallUnderThePulledBallIsNoBounceUntilAnotherIsHit) {
    playLevel({.bounces = 5, .ballHolder = {{-1.2f, 0}}});
    shoot(0);
    until([] { return ballPosition().x > 0; });
    EXPECT_EQ(play().BounceCount, 0);
    until([] { return play().BounceCount == 2; });
    EXPECT_LT(ballPosition().x, -1);
}

TEST_F(AttemptTest, AContactAfterTheExitDoesNotUndoTheSolve) {
    // Segment 0 of the frame runs from (-2, 1) to (2, 1). The wall at (0, 3) stands outside it and
    // throws the solved ball back in.
    playLevel({.exit = {.segment = 0},
               .objects = {{ObjectKind::Wall, {0, 3}}},
               .frame = {{-2, 1}, {2, 1}, {2, -4}, {-2, -4}, {-2, 1}}});
    shoot(90);
    ASSERT_EQ(outcome(), Outcome::Solved);
    until([] { return play().Ball->velocity().y < 0; });
    until([] { return !play().IsOut; });
    EXPECT_TRUE(play().codeSolvedPanel->isActive());
    EXPECT_FALSE(play().restartPanelsActive());
    EXPECT_FALSE(play().ghost->isActive());
}

TEST_F(AttemptTest, ABounceGivenBackClosesTheExitAgain) {
    playLevel(offTheFloor);
    shoot(270);
    until([] { return play().BounceCount == 1; });
    // The barrier needs some frames to shrink away before its width is 0.
    frames(10);
    EXPECT_EQ(play().RedWall->localScale().x, 0);

    // The ball is now on its way up to the open exit. One more bounce to make has to bring the
    // barrier back at full size before the ball gets there, so the shot fails.
    play().addBounce();
    EXPECT_EQ(play().counterText->text, "1");
    EXPECT_EQ(outcome(), Outcome::Failed);
    EXPECT_EQ(play().RedWall->localScale(), Vec3(1, 0.5f, 1));
    EXPECT_EQ(play().RedWall->localPosition(), Vec3(0));
}

TEST_F(AttemptTest, AZoomedLevelIsPlayedWhereItIsDrawn) {
    playLevel({.ballHolder = {{1, -3}}, .zoomIndex = 22});
    EXPECT_LT(glm::distance(ballPosition(), Vec2(1, -3) * zoomScale(22)), 0.01f);
    // A shot to the left pulls the ball right, towards the wall at x = 2, which is scaled by the
    // zoom like the ball's place.
    aim(180);
    EXPECT_LT(ballPosition().x, 2 * zoomScale(22));
}

// The shot makes two contacts, one counted and one that fails it, and both add to the total: 40 +
// 2 = 42. The second boot shows that the sum was stored.
TEST_F(AttemptTest, EveryContactAddsToTheStoredTotal) {
    boot([] { prefs().setInt("totalBounces", 40); });
    playLevel(offTheFloor);
    shoot(0);
    ASSERT_EQ(outcome(), Outcome::Failed);
    boot();
    EXPECT_EQ(levelProgressManager::Instance->totalBounces, 42);
}

/// A reflection is seen as the player sees it: a part of the velocity changes its sign.
TEST_F(AttemptTest, WhatThePlayerSeesIsWhatIsJudged) {
    constexpr int shots = 1000;
    Random random(5);
    int solved = 0;
    for (int i = 0; i < shots; ++i) {
        SCOPED_TRACE(i);
        const LevelDescription level{
            .bounces = random.range(0, 7),
            .exit = {static_cast<ExitSide>(random.range(0, 4)), random.range(-0.8f, 0.8f), random.range(0.5f, 1.0f)},
            .ballHolder = {{random.range(-0.8f, 0.8f), random.range(-2.8f, 2.8f)}}};
        // The axis along which the ball leaves: 0 for x, 1 for y. 1 - across is then the axis
        // along the exit's wall.
        const int across = level.exit.side < ExitSide::Bottom ? 0 : 1;
        playLevel(level);
        shoot(random.range(0.0f, 360.0f), random.range(0.5f, 1.0f));

        int reflections = 0;
        Vec2 before = play().Ball->velocity();
        while (state() == Outcome::Flying) {
            ASSERT_EQ(play().counterText->text, std::to_string(level.bounces - reflections));
            ASSERT_TRUE(std::abs(ballPosition().x) < 2 && std::abs(ballPosition().y) < 4);
            frames();
            const Vec2 now = play().Ball->velocity();
            const bool turned = glm::distance(now, before) > 1e-3f;
            // Equal sizes of both parts mean a plain reflection or no change. From (3, 2) to (-3,
            // 2) counts 1, to (-3, -2) counts 2 as in a corner, and an unchanged velocity counts
            // 0.
            const bool mirrored = glm::distance(glm::abs(now), glm::abs(before)) < 0.05f;
            // Off the end of a wall, beside the exit, the ball leaves at any angle.
            reflections += mirrored ? (now.x * before.x < 0) + (now.y * before.y < 0) : turned;
            before = now;
        }
        ASSERT_NE(state(), Outcome::Waiting);
        if (state() == Outcome::Failed) {
            // A failed shot has to end at the barrier or with no bounces left to make.
            const Vec2 barrier = play().RedWall->get<Collider>()->nearestPoint(ballPosition());
            const bool hitBarrier = glm::distance(barrier, ballPosition()) < 0.3f;
            ASSERT_TRUE(hitBarrier || play().counterText->text == "0");
        } else {
            ++solved;
            ASSERT_EQ(play().counterText->text, "0");
            ASSERT_LT(std::abs(ballPosition()[1 - across] - level.exit.position), level.exit.halfLength);
            ASSERT_GT(ballPosition()[across] * play().RedWall->position()[across], 0);
        }
    }
    // Keeps the test from passing on failed shots alone, which would skip the checks of a solve.
    EXPECT_GT(solved, 20);
}

TEST_F(AttemptTest, FliesBitForBitAlikeHoweverManyFramesRanBefore) {
    const LevelDescription level{.bounces = 2,
                                 .objects = {{ObjectKind::RoundWall, {0.8f, 1}}, {ObjectKind::Wall, {-1, 0.5f}, 30}}};
    const auto flight = [&](int framesBefore) {
        frames(framesBefore);
        playLevel(level);
        shoot(70);
        std::vector<Vec2> path;
        for (int frame = 0; frame < 120; ++frame, frames()) path.push_back(ballPosition());
        return path;
    };
    const std::vector<Vec2> first = flight(0);
    // A ball that never moved would make all the paths equal, so the first flight must go
    // somewhere.
    EXPECT_NE(first.front(), first.back());
    // Physics runs 3 or 4 steps a frame, in a cadence of 3 frames.
    for (const int framesBefore : {1, 2, 3, 61}) EXPECT_EQ(flight(framesBefore), first) << framesBefore;
}

} // namespace
} // namespace pinvale::test
