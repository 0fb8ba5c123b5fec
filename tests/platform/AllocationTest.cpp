/*
 * Counts heap allocations by replacing the global `operator new`, then checks that a busy but
 * steady scene makes none once it has settled. The scene mixes physics, a trail, a mesh, buttons
 * and text, so that many parts of the engine run during the counted frames.
 */
#include <cstdlib>

#include "support/EngineTest.h"

namespace {

// One counter per thread, so the allocations of other threads don't disturb the measurement.
thread_local long allocations = 0;

} // namespace

// AddressSanitizer brings its own allocator, whose checks are worth more there than this count.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would look like a lack of memory, so an empty request
    // asks for one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace pinvale::test {
namespace {

struct Turner : Component {
    void onFrame() override { object()->setLocalAngle(object()->localAngle() + 3); }
};

using AllocationTest = EngineTest;

TEST_F(AllocationTest, ASteadyFrameAllocatesNothingDrawnOrNot) {
    // The test framework has allocated by the time a test runs, so zero means that the counting
    // operator isn't part of this build.
    if (allocations == 0) GTEST_SKIP() << "allocations are not counted in this build";

    physics().gravity = Vec2(0);
    // With full restitution and no gravity, the ball keeps bouncing between the walls, so contacts
    // go on in the counted frames.
    for (const float x : {-2, 2}) root()->addChild("wall", {x, 0, 0})->add<BoxCollider>(Vec2(1, 8))->restitution = 1;
    const auto ball = root()->addChild("ball");
    ball->add<Body>(BodySettings{.bullet = true})->setVelocity({8, 0});
    ball->add<CircleCollider>(0.2f);
    ball->add<Sprite>(Picture::art("shell/ball"), Vec2(0.4f));
    ball->add<Trail>();
    const auto mill = root()->addChild("mill", {0, 3, 0});
    mill->add<Turner>();
    mill->add<BoxCollider>(Vec2(1, 0.2f));
    mill->add<Mesh>()->corners = {{0, 0}, {1, 0}, {0, 1}};
    const auto button = addCanvas()->addChild("button", {100, 100, 0})->add<Button>(Vec2(200, 80))->object();
    button->add<Image>(Picture::disc(), Vec2(80))->fill = Fill::Clockwise;
    button->get<Image>()->fillAmount = 0.3f;
    button->addChild("label")
        ->add<Text>("A text that is too long for a small string", 20, untinted, Vec2(200, 80))
        ->wrap = true;
    moveTo({100, 860});

    const auto allocationsInFrames = [&](int count) {
        const long before = allocations;
        for (; count > 0; --count) {
            frames();
            display().present();
        }
        return allocations - before;
    };
    // The first sixty frames may fill buffers and caches. Requiring some allocations here also
    // proves that the counter works; the next sixty must need none.
    EXPECT_GT(allocationsInFrames(60), 0);
    EXPECT_EQ(allocationsInFrames(60), 0);
}

} // namespace
} // namespace pinvale::test
