/*
 * Checks where moving objects are after given times, for point paths, keyframes, spins, buttons
 * and groups. The small builders at the top make the object descriptions, and links and partners
 * in them are indices into the list passed to `start`. That function builds the level and restarts
 * it, so that times count from the beginning of the motion. expectCourse then samples the x of
 * object 0 at equal intervals, which add up from one call to the next.
 */
#include "ObstacleFixture.h"
#include "play/obstacles/MovementBehaviourV2.h"

namespace pinvale::test {
namespace {

using enum ObjectKind;
// A time of 1 stands for a leg that does not end; other times go through timeFraction.
constexpr float never = 1;

/// A keyframe on the line y = 2, with the seconds it takes to get there going forward and going back.
PathKeyframe at(float x, float seconds = 1, float returnSeconds = 1, StartMode start = StartMode::AtOnce) {
    return {
        .position = {x, 2}, .time = timeFraction(seconds), .start = start, .returnTime = timeFraction(returnSeconds)};
}

ObjectDescription mover(Motion motion, std::optional<int> partner = {}) {
    return {.kind = Peg, .motion = std::move(motion), .partner = partner};
}

ObjectDescription walker(PointPath path, std::optional<int> partner = {}) {
    return {.kind = Peg, .pointPath = std::move(path), .partner = partner};
}

ObjectDescription linking(ObjectKind kind, Vec2 position, std::vector<int> links) {
    return {.kind = kind, .position = position, .motion = Motion(), .links = std::move(links)};
}

class PathsTest : public ObstacleFixture {
protected:
    static constexpr Vec2 leftButton{-1.4f, -1}, rightButton{1.4f, -1};
    static constexpr float close = 0.06f;

    void start(Objects objects) {
        // Fifty bounces are more than these tests use, so the level's count does not get in the
        // way.
        playWith(std::move(objects), 50);
        play().Restart();
    }

    /// Where the first object is after each further `interval` seconds.
    void expectCourse(float interval, std::vector<float> xs) {
        for (std::size_t i = 0; i < xs.size(); ++i) {
            wait(interval);
            EXPECT_NEAR(placeOf(0).x, xs[i], close) << "after interval " << i + 1;
        }
    }
};

TEST_F(PathsTest, PointPathsTurnLoopOrStopAtTheirEnd) {
    const auto run = [&](PathMode mode, std::vector<float> xs) {
        start({walker({.points = {{-1, 1}, {0.5f, 1}, {0.5f, 3}}, .speed = 0.5f, .mode = mode})});
        expectCourse(0.4f, std::move(xs)); // One unit each.
    };
    // The legs of 1.5 and 2 units make 3.5, so the fourth sample is already half a unit into the
    // way back. The sixth, 2.5 units back, has done the upright leg and is at x = 0.
    run(PathMode::BackAndForth, {0, 0.5f, 0.5f, 0.5f, 0.5f, 0, -1, 0});
    // Looping adds a closing leg of 2.5 units from (0.5, 3) to (-1, 1). Half a unit of it is a
    // fifth, which takes x from 0.5 to 0.2.
    run(PathMode::Loop, {0, 0.5f, 0.5f, 0.2f, -0.4f, -1, 0});
    run(PathMode::Stop, {0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
}

TEST_F(PathsTest, APointPathWaitsForAHitBeforeEveryLeg) {
    start({walker({.points = {{0, 0}, {1.5f, 0}}, .activationMode = 1})});
    expectCourse(0.5f, {0});
    shoot(up, 0.3f);
    until([] { return placeOf(0).x > 1.45f; });
    // One hit releases one leg: the way back needs another, so the peg stays at 1.5.
    expectCourse(0.3f, {1.5f, 1.5f});
}

TEST_F(PathsTest, APointPathKeepsTimeWithAPartnerThatHasALength) {
    const PointPath own{.points = {{-1, 2}, {1, 2}}, .speed = 0.5f};
    start({walker(own, 1), walker({.points = {{0, 3}, {1, 3}}, .speed = 0.2f})});
    // The partner takes 1 second for its leg, so this path spreads its 2 units over 1 second as
    // well, instead of the 0.8 its own speed would give.
    expectCourse(0.5f, {0, 1, 0});
    start({walker(own, 1), walker({.points = {{0, 3}, {0, 3}}})});
    // A partner whose points coincide gives no duration to follow. The path then keeps its own
    // speed, one unit in 0.4 seconds.
    expectCourse(0.4f, {0, 1, 0});
}

TEST_F(PathsTest, APointPathHiddenOnItsWayBackRestartsFromItsFirstPoint) {
    start({walker({.points = {{-1, 2}, {1, 2}}})});
    wait(1);
    holder()->hide();
    holder()->show();
    play().Restart();
    EXPECT_NEAR(placeOf(0).x, -1, close);
}

TEST_F(PathsTest, KeyframesTakeTheirOwnTimesEachWay) {
    start({mover({.keyframes = {at(-1, 1, 2), at(0, 1, 1), at(1, 2)}})});
    // Forward, the legs take 1 and 2 seconds. Back, the time comes from the keyframe being
    // returned to: 1 second to x = 0 and 2 to x = -1.
    expectCourse(1, {0, 0.5f, 1, 0, -0.5f, -1, 0});

    start({mover({.keyframes = {at(-1), at(0), at(1), at(0)}, .mode = PathMode::Loop, .loopIndex = 1})});
    // On reaching the last keyframe the path counts as being at index 1, so its next leg leads to
    // x = 1. A separate leg between these two equal places would show 0 in the fourth sample.
    expectCourse(1, {0, 1, 0, 1, 0, 1});

    start({mover({.keyframes = {at(-1), at(0), {.position = {1, 2}, .time = never}}})});
    expectCourse(1, {0, 0});
}

TEST_F(PathsTest, KeyframesTurnByWholeTurnsAndScale) {
    start({{.kind = Wall,
            .motion = Motion{.keyframes = {{{0, 2}, 450}, {{0, 2}, 0, {0.5f, 3}, timeFraction(2)}},
                             .mode = PathMode::Stop}}});
    wait(1);
    // Half of 450 is 225. Taking 450 for 90 would give 45 here.
    EXPECT_NEAR(placed(0).angle(), 225, 3);
    EXPECT_NEAR(placed(0).localScale().x, 0.75f, 0.01f);
    EXPECT_NEAR(placed(0).localScale().y, 2, 0.02f);
}

TEST_F(PathsTest, KeyframesStretchToTheirPartnersCycle) {
    const Motion slow{.keyframes = {at(0, 1, 2), at(1, 2)}};
    start({mover({.keyframes = {at(0), at(1)}}, 1), mover(slow)});
    // The partner's cycle is 2 seconds out and 2 back, twice this path's own 2, so the path runs
    // at half speed. With a speedRatio of 2 it is back at its normal pace.
    expectCourse(1, {0.5f, 1});
    start({mover({.keyframes = {at(0), at(1)}, .speedRatio = 2}, 1), mover(slow)});
    expectCourse(1, {1, 0});
    // Objects 1 and 2 name each other, so a search for the cycle along partners has to end by
    // itself.
    start({mover({.keyframes = {at(0), at(1)}}, 1), mover(slow, 2), mover(slow, 1)}); // Partners in a ring.
    expectCourse(1, {0.5f, 1});
}

TEST_F(PathsTest, APressButtonReleasesOnePathAndFreezesAnother) {
    start({mover({.keyframes = {at(0), at(1, 1, 1, StartMode::OnButton)}}),
           mover({.keyframes = {at(-1), at(1, 4)}, .freezeOnButton = true, .freezeTime = timeFraction(1)}),
           linking(PressButton, leftButton, {0, 1})});
    expectCourse(0.5f, {0});
    tapAt(leftButton);
    const float frozenAt = placeOf(1).x;
    expectCourse(0.5f, {0.5f});
    // The second tap comes 0.5 seconds into a freeze of 1 second. After 0.6 more the path must
    // move again, which it would not if the tap had started the freeze anew.
    tapAt(leftButton);
    EXPECT_EQ(placeOf(1).x, frozenAt);
    wait(0.6f);
    EXPECT_GT(placeOf(1).x, frozenAt) << "a second press does not lengthen the freeze";
}

TEST_F(PathsTest, AHitFreezesASpin) {
    start({{.kind = RoundWall, .motion = Motion{.spin = spinFraction(90), .freezeOnHit = true}}});
    wait(1);
    // A positive spin turns clockwise, so 90 degrees in a second lead from 0 to 270.
    EXPECT_NEAR(placed(0).angle(), 270, 2);
    shoot(up);
    until([] { return play().BounceCount == 1; });
    const float frozenAt = placed(0).angle();
    wait(0.5f);
    EXPECT_EQ(placed(0).angle(), frozenAt);
}

TEST_F(PathsTest, HoldButtonsTurnAPathAroundWithoutAJump) {
    start({mover({.keyframes = {at(-1, 1, 4), at(1, 1)}}), linking(ForwardButton, rightButton, {0}),
           linking(ReverseButton, leftButton, {0})});
    expectCourse(0.3f, {-1});
    pressAt(rightButton);
    expectCourse(1, {1, 1});
    release();
    pressAt(leftButton);
    expectCourse(1, {0.5f, 0});
    release();
    expectCourse(0.3f, {0});
    pressAt(rightButton);
    // At x = 0 the way back is 2 seconds old, but the way forward would be only 0.5. The position
    // has to carry over and not the elapsed time, or the peg would jump.
    expectCourse(0.25f, {0.5f});
}

TEST_F(PathsTest, ReversingCopesWithNoKeyframesAndWithANeverEndingWayBack) {
    // The second object only spins, and linking it to both buttons checks that reversing a motion
    // without keyframes does no harm.
    start({mover({.keyframes = {{.position = {-1, 2}, .returnTime = never}, at(1, 2)}}),
           mover({.spin = spinFraction(90)}), linking(ForwardButton, rightButton, {0, 1}),
           linking(ReverseButton, leftButton, {0, 1})});
    pressAt(rightButton);
    expectCourse(1, {0});
    release();
    pressAt(leftButton);
    // The way back takes forever, so the peg stays at 0, and it must still be able to go forward
    // from there.
    expectCourse(0.5f, {0});
    release();
    pressAt(rightButton);
    expectCourse(0.5f, {0.5f});
}

TEST_F(PathsTest, GroupsNestToAnyDepthButNeverInACircle) {
    // Each group also lists group 0, the first one even as its own member. These links must be
    // ignored, which leaves one chain with a single top object and the offsets 0.1 + 0.2 + 0.3 +
    // 0.4 = 1.
    start({linking(Group, {0.1f, 0}, {0, 1}),
           linking(Group, {0.2f, 0}, {0, 2}),
           linking(Group, {0.3f, 0}, {0, 3}),
           {Peg, {0.4f, 2}}});
    EXPECT_EQ(holder()->childCount(), 1);
    EXPECT_NEAR(placeOf(3).x, 1, 0.01f);
}

} // namespace
} // namespace pinvale::test
