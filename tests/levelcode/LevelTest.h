/*
 * Gives the level tests a booted game in level mode with the shared creator, and a matcher that
 * compares walls by centre, angle and half length.
 */
#pragma once

#include <gmock/gmock.h>

#include "levelcode/LevelFrame.h"
#include "levelcode/levelCreator.h"
#include "shell/GameModeChanger.h"
#include "support/GameTest.h"

namespace pinvale::test {

class LevelTest : public GameTest {
protected:
    void SetUp() override {
        boot();
        GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    }

    static levelCreator& creator() { return *levelCreator::instance; }
};

/// Matches a wall or red wall that lies at `expected`.
inline testing::Matcher<Ref<Object>> isNear(WallSpan expected) {
    // Angles are wrapped on both sides of the comparison, so 270 and -90 degrees count as the same
    // direction.
    const auto numbers = [](const WallSpan& span) {
        return std::array{span.center.x, span.center.y, wrapDegrees(span.angle), span.halfLength};
    };
    return testing::ResultOf([numbers](const Ref<Object>& wall) { return numbers(LevelFrame::spanOf(*wall)); },
                             testing::Pointwise(testing::FloatNear(1e-4f), numbers(expected)));
}

} // namespace pinvale::test
