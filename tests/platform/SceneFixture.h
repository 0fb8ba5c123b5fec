/*
 * Drives a scene and its physics by hand, frame by frame, so that a test decides when callbacks
 * run. What happens is written to a journal, and news() hands it over and empties it, so an
 * expectation covers just the time since the previous one. At the end the count of caught
 * exceptions must match the expected one.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "platform/scene/Sequencer.h"

namespace pinvale::test {

using Journal = std::vector<std::string>;

/// A scene with physics and nothing else of the engine.
class SceneFixture : public testing::Test {
protected:
    ~SceneFixture() override { EXPECT_EQ(caughtExceptionCount(), exceptionsExpected); }

    Ref<Object> addObject(std::string name, Vec2 position = Vec2(0)) {
        return scene().root()->addChild(std::move(name), Vec3(position, 0));
    }

    static void runSteps(int count) {
        for (int i = 0; i < count; ++i) {
            scene().broadcast(Hook::Step);
            physics().step();
        }
    }

    // Sequences that are due resume between the frame and animation hooks, end-of-frame ones after
    // animation; the expected journals depend on this order.
    static void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            runSteps(scene().advance());
            scene().broadcast(Hook::Frame);
            scene().sequencer().resumeDue();
            scene().broadcast(Hook::Animate);
            scene().sequencer().resumeAtEndOfFrame();
            scene().sweep();
        }
    }

    /// Empties the journal.
    Journal news() { return std::exchange(journal, {}); }

    // Declared before the scene and thus destroyed after it, so components may hold a pointer to
    // it.
    Journal journal;
    // Starts from the count reached so far, so exceptions of earlier tests do not matter.
    int exceptionsExpected = caughtExceptionCount();

private:
    Physics physics_;
    Scene scene_;
};

} // namespace pinvale::test
