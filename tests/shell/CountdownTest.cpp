/*
 * Checks that countDown, countUp and a sequence waiting on seconds() turn a duration into the same
 * number of frames: the nearest at 60 a second, and at least one.
 */
#include "shell/Countdown.h"
#include "support/EngineTest.h"

namespace pinvale::test {
namespace {

struct Waiter : Component {};

Sequence waitAndCount(float duration, std::int64_t* frames) {
    const std::int64_t start = scene().frameCount();
    co_await seconds(duration);
    *frames = scene().frameCount() - start;
}

// Durations that 1/60 added up in float misses by a frame, one way or the other, and some that it hits.
constexpr float durations[] = {0.01f, 0.05f, 0.1f, 0.105f, 0.2f, 0.25f, 0.75f, 1, 1.2f, 1.6f, 2, 10, 600};

TEST(CountdownTest, ATimerOfSSecondsLastsTheNearestNumberOfFrames) {
    for (const float duration : durations) {
        SCOPED_TRACE(duration);
        const std::int64_t expected = std::max<std::int64_t>(std::llround(duration * 60.0), 1);

        float left = duration;
        // Starts at 1 because the call that returns true counts as a frame too but ends the loop
        // before the increment. For 0.105 s, 6.3 frames round to 6.
        std::int64_t down = 1;
        while (!countDown(left)) ++down;
        EXPECT_EQ(down, expected);
        EXPECT_EQ(left, 0);
        EXPECT_FALSE(countDown(left));

        float elapsed = 0;
        std::int64_t up = 1;
        while (!countUp(elapsed, duration)) ++up;
        EXPECT_EQ(up, expected);
    }
}

class CountdownInScene : public EngineTest {};

TEST_F(CountdownInScene, AWaitLastsAsLongAsATimerOfTheSameLength) {
    const Ref<Waiter> waiter = root()->addChild("waiter")->add<Waiter>();
    // The sequences keep pointers into this vector, so it must not grow while they run. A -1 left
    // over marks a wait that never ended.
    std::vector<std::int64_t> waited(std::size(durations), -1);
    for (std::size_t i = 0; i < std::size(durations); ++i) waiter->run(waitAndCount(durations[i], &waited[i]));
    // The longest wait takes 600 * 60 = 36000 frames, and one more lets it finish.
    frames(36001);
    for (std::size_t i = 0; i < std::size(durations); ++i) {
        EXPECT_EQ(waited[i], std::max<std::int64_t>(std::llround(durations[i] * 60.0), 1)) << durations[i];
    }
}

} // namespace
} // namespace pinvale::test
