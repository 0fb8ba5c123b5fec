/*
 * Plays the Christmas and Halloween levels by tapping through the menus. It checks that a present
 * stays unwrapped when its level is left and opened again, and that spiders depend on the level's
 * exit, a preference and the season. Both tests boot first, since openSeason taps entries of a
 * menu that must already be up.
 */
#include "economy/SpiderWalk.h"
#include "play/SpiderDecoration.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

class SeasonsTest : public PlayTest {
protected:
    void openSeason(std::string_view name) {
        tapWhenShown("specials");
        tapWhenShown(name);
    }

    static int spidersShown() {
        const SpiderGroup& group = sequence().spiders->nextSpiders;
        const auto shown = [](const Ref<SpiderWalk>& spider) { return spider->isLive(); };
        return static_cast<int>(std::ranges::count_if(group.walkingSpiders, shown));
    }
};

TEST_F(SeasonsTest, APresentIsUnwrappedOnce) {
    boot();
    openSeason("christmas");
    tap("level1");
    // A copy, so the same present can be looked at after the level has been left and opened again.
    const auto present = sequence().presents.front();
    EXPECT_TRUE(present.presentParts.front()->isLive());
    until([&] { return !present.presentParts.front()->isLive(); }, 2);

    tap("levels");
    tap("level1");
    EXPECT_FALSE(present.presentObject->isLive());
}

TEST_F(SeasonsTest, SpidersKeepClearOfTheExitAndLeaveWithTheSeason) {
    boot();
    sequence().halloweenLevels = {LevelsSetting::fromCode(*levelcode::encode({.exit = {ExitSide::Left, -1, 1}}))};
    openSeason("halloween");
    tap("level1");
    const Ref<SpiderWalk> left = sequence().spiders->nextSpiders.walkingSpiders.front();
    EXPECT_TRUE(left->isLive());
    EXPECT_NEAR(left->boundL, 0.4f, 0.01f);
    EXPECT_EQ(spidersShown(), 3);
    EXPECT_FALSE(canTap("hint"));

    // Set before the level is loaded again, as the spiders are counted after that load.
    prefs().setInt("spidersDisabled", 1);
    play().loadListLevel(0);
    EXPECT_EQ(spidersShown(), 0);

    tap("home");
    EXPECT_FALSE(sequence().spiders->isLive());
    EXPECT_EQ(sequence().returnSufix(), "");
}

} // namespace
} // namespace pinvale::test
