/*
 * Checks that level lists survive being written and read, that malformed ones are refused, and
 * that the built-in levels can be solved by the solutions stored with them.
 */
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

TEST(LevelList, ReadsBackWhatItWrote) {
    // The accent and the quote need correct encoding and escaping.
    const ListedLevel level{"àcode\"", 2, "ahint", {{0, {0.1f, -3}, {1, -4.25f}, 0.05f}, {1.5f, {}, {}, 0}}, "id", 10};
    const std::vector<ListedCollection> collections{{"First", 1, 2, 3, {level, {.code = "bare"}}}, {.name = "Empty"}};
    EXPECT_EQ(*parseCollections(writeCollections(collections)), collections);
    EXPECT_EQ(*parseLevelList(writeLevelList({level})), std::vector{level});
}

TEST(LevelList, RefusesWhatIsNoList) {
    // In turn: no text, no array, a level without a code, and a press with one coordinate.
    for (const char* text : {"", "{}", R"([{"side":1}])", R"([{"code":"a","side":1,"solution":[{"press":[1]}]}])"}) {
        EXPECT_FALSE(parseLevelList(text)) << text;
    }
}

using ShippedLevels = PlayTest;

TEST_F(ShippedLevels, TheFirstPageIsSolvedByItsStoredSolutions) {
    const auto levels = loadLevelList("built-in");
    boot();
    tap("levels");
    tap("level1");
    // The game moves on by itself after a solve, so one unsolved level would put the later
    // solutions in the wrong level. ASSERT_EQ therefore stops at the first.
    for (int index = 0; index < 16; ++index) {
        perform(levels.at(index).solution);
        ASSERT_EQ(outcome(20), Outcome::Solved) << "level " << index + 1;
        awaitNextLevel();
    }
    EXPECT_TRUE(sees("level 17"));
}

} // namespace
} // namespace pinvale::test
