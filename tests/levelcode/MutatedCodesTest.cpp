/*
 * Sends a run of damaged codes through the five ways of building a level. A code may be built or
 * refused, but neither may break the game, and a built level also has to last a frame.
 */
#include "content/levels/LevelRoot.h"
#include "levelcode/LevelTest.h"
#include "levelcode/MutatedCodes.h"
#include "levelformat/LevelCode.h"

namespace pinvale {
namespace {

using MutatedCodesTest = test::LevelTest;

// For a long run, set PINVALE_MUTATIONS and use the sanitize preset.
TEST_F(MutatedCodesTest, AreBuiltOrRefusedWithoutAFault) {
    const char* asked = std::getenv("PINVALE_MUTATIONS");
    // Text that isn't a number becomes 0 runs, and the test then fails at the check for `built`,
    // as 0 isn't greater than 0.
    const int count = asked ? std::atoi(asked) : 600;
    const auto miniature = content::makeLevelSlot(scene().root(), "miniature", content::ObjectUse::Miniature);
    const std::function<bool(const std::string&)> builders[] = {
        [](const std::string& code) { return creator().readCode(code); },
        [](const std::string& code) { return creator().readCode(levelcode::playForm(code), 1); },
        [](const std::string& code) { return creator().readLevelLevelMode(0, code, true, 0, 0); },
        [&](const std::string& code) { return creator().readCodeJustSprites(code, *miniature).has_value(); },
        [](const std::string& code) { return creator().readCodeCreative(code); },
    };
    creator().openNewLevel();

    Random random(4);
    int built = 0;
    // Stops at the first failure, so the trace shows the code that caused it.
    for (int i = 0; i < count && !HasFailure(); ++i) {
        const std::string code = samples::mutated(samples::seedCode(random), random);
        SCOPED_TRACE(code);
        creator().readSide(code);
        if (!builders[i % std::size(builders)](code)) continue;
        ++built;
        frames(1);
    }
    RecordProperty("built", built);
    // With 600 codes, more than 150 must be built and at least one refused. Otherwise the
    // mutations would be too harsh or too mild to test both outcomes.
    EXPECT_GT(built, count / 4);
    EXPECT_LT(built, count);
}

} // namespace
} // namespace pinvale
