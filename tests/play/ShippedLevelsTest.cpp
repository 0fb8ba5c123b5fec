/*
 * Checks the level lists that come with the game, first as data and then by playing them. The
 * course tests parse the stored codes and look at the opening levels, at the variety of objects
 * and at repeats. The SolveCommand tests let solve find the shots, from stored solutions or by
 * searching.
 */
#include <set>

#include "drive/Playing.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

LevelDescription describe(const ListedLevel& level) {
    return *levelcode::parse(level.code);
}

TEST(Course, BeginsWithNoOneAndTwoBouncesInAnEmptyFrame) {
    for (const auto& levels : {loadLevelList("built-in"), loadCollections().at(0).levels}) {
        // The index doubles as the expected number of bounces: level 0 needs none, level 1 one and
        // level 2 two.
        for (int bounces = 0; bounces <= 2; ++bounces) {
            EXPECT_EQ(describe(levels.at(bounces)).bounces, bounces);
            EXPECT_TRUE(describe(levels.at(bounces)).objects.empty());
        }
    }
}

TEST(Course, ShowsEveryKindOfObjectPathAndFrame) {
    const auto levels = loadLevelList("built-in");
    std::set<ObjectKind> kinds;
    bool keyframes = false, pointPaths = false, shapedFrames = false;
    for (const ListedLevel& listed : levels) {
        const LevelDescription level = describe(listed);
        shapedFrames |= level.hasCustomFrame();
        for (const ObjectDescription& object : level.objects) {
            kinds.insert(object.kind);
            keyframes |= object.motion && !object.motion->keyframes.empty();
            pointPaths |= object.pointPath.has_value();
        }
    }
    EXPECT_EQ(levels.size(), 300);
    // A set holds each kind once, so equal sizes mean that no kind is left out of the list.
    EXPECT_EQ(kinds.size(), objectKindCount);
    EXPECT_TRUE(keyframes && pointPaths && shapedFrames);
}

TEST(Course, OnlyTheBestOfListsRepeatALevel) {
    std::set<std::string> codes;
    for (const auto& [name, levels] : drive::shippedLists()) {
        if (name.starts_with("best-of")) continue;
        // The set outlives the loop over lists, so a code shared by two lists fails just like one
        // repeated within a list.
        for (const ListedLevel& level : levels) EXPECT_TRUE(codes.insert(level.code).second) << name;
    }
}

using SolveCommand = PlayTest;

TEST_F(SolveCommand, PlaysStoredSolutionsFromOneLevelToTheNext) {
    // An index from 0, so play starts at level 225, and sixteen solves later level 241 is open.
    constexpr int firstWithThrownBalls = 224;
    boot();
    tap("levels");
    tap("level1");
    play().loadListLevel(firstWithThrownBalls);
    for (int level = 0; level < 16; ++level) {
        wait(0.7f);
        solve();
        awaitNextLevel();
    }
    EXPECT_TRUE(sees("level 241"));
}

TEST_F(SolveCommand, SearchesWhenThereIsNoneAndFailsWhenNoShotSolves) {
    playLevel({.bounces = 2, .objects = {{ObjectKind::RoundWall, {0.3f, 1}}}});
    solve();
    EXPECT_EQ(state(), Outcome::Solved);

    playLevel({.objects = {{ObjectKind::Laser, {0, -1.5f}, 0, {2, 1}}}});
    // The search has to come to an end and report failure by throwing, not run on when no shot
    // works.
    EXPECT_THROW(solve(), std::runtime_error);
}

} // namespace
} // namespace pinvale::test
