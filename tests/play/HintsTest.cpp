/*
 * Checks the text form of hint paths and how hints are revealed and paid for. A test loads a
 * one-level list with a given hint code, presses the hint button and compares the tracks shown
 * with the tokens left in the preferences. Tokens are spent on new parts of a path or on a text,
 * and a watched ad refills them.
 */
#include "platform/storage/Preferences.h"
#include "play/HintCode.h"
#include "support/PlayTest.h"

namespace pinvale::test {
namespace {

// Gives legs + 1 points, which swing between x = -2 and 2 and rise by 0.2 each.
std::vector<Vec2> zigzag(int legs) {
    std::vector<Vec2> path;
    for (int i = 0; i <= legs; ++i) path.emplace_back(i % 2 == 0 ? -2 : 2, -4 + 0.2f * static_cast<float>(i));
    return path;
}

// 48 legs have 49 points, and 49 * 4 + 1 = 197 characters. One point more, or a point outside the
// field, gives an empty code instead of a cut one.
TEST(HintCode, HoldsUpTo49PointsInsideTheField) {
    EXPECT_EQ(hintcode::write(zigzag(48)).size(), 197u);
    EXPECT_EQ(hintcode::write(zigzag(49)), "");
    EXPECT_EQ(hintcode::write({{0, 0}, {4.5f, 0}}), "");
}

TEST(HintCode, LegsRunFromTheExitAndSkipJumpsAndLeftoverDigits) {
    // The break parts the path into two legs, and no leg joins (1, 1) to (-1, 2). "ab" is too
    // short for another point.
    const auto legs =
        hintcode::legsFromExit(hintcode::write({{0, 0}, {1, 1}, Movement2::pathBreak, {-1, 2}, {3, 3}}) + "ab");
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_LT(glm::distance(legs[0].to, Vec2(3, 3)), 0.01f);
    EXPECT_LT(glm::distance(legs[1].from, Vec2(0, 0)), 0.01f);
}

class HintsTest : public PlayTest {
protected:
    void playWithHint(const std::string& hintCode) {
        openList({{.bounces = 1}});
        // The code is set after the list is opened, so the level is loaded again to take it up.
        sequence().normalLevels[0]->hintCode = hintCode;
        ASSERT_TRUE(play().loadListLevel(0));
        frames();
    }
    void askForHint() {
        tap("hint");
        wait(2);
    }
    static int tokens() { return prefs().getInt("Hint"); }
    static int tracksShown() {
        return static_cast<int>(std::ranges::count_if(sequence().getCurrentLevel()->HintTracks,
                                                      [](const auto& track) { return track->isActive(); }));
    }
};

TEST_F(HintsTest, ATokenRevealsAFifthOfThePathAndAFullPathCostsNothing) {
    // The share is rounded but is at least one leg: 12 / 5 = 2.4 gives 2, 13 / 5 = 2.6 gives 3,
    // and 2 / 5 = 0.4 is raised to 1.
    for (const auto& [legs, revealed] : {std::pair{12, 2}, {13, 3}, {7, 1}, {2, 1}}) {
        playWithHint(hintcode::write(zigzag(legs)));
        const int before = tokens();
        askForHint();
        EXPECT_EQ(tracksShown(), revealed) << legs;
        EXPECT_EQ(tokens(), before - 1);
    }
    sequence().addHints(2);
    askForHint();
    // Both legs are already shown, so this press is free: of 1 + 2 tokens one was spent, which
    // leaves 2.
    askForHint();
    EXPECT_EQ(tracksShown(), 2);
    EXPECT_EQ(tokens(), 2);
}

TEST_F(HintsTest, APressWhileALineGrowsNeitherCostsNorRevealsMore) {
    playWithHint(hintcode::write(zigzag(15)));
    tap("hint");
    // The second of the three lines has just begun, so the next press falls into the reveal.
    until([] { return tracksShown() == 2; });
    askForHint();
    EXPECT_EQ(tracksShown(), 3);
    EXPECT_EQ(tokens(), 4);
}

// A code that starts with a slash is shown as text. The second reading is free and works with no
// token left.
TEST_F(HintsTest, ATextIsPaidForOnce) {
    playWithHint("/Aim at the corner");
    prefs().setInt("Hint", 1);
    for (int time = 0; time < 2; ++time) {
        askForHint();
        EXPECT_TRUE(sees("Aim at the corner"));
        EXPECT_EQ(tokens(), 0);
        tap("closeTextualHint");
    }
}

TEST_F(HintsTest, WithoutTokensAnAdGivesThree) {
    playWithHint(hintcode::write(zigzag(3)));
    // A debt counts as no tokens: the ad brings the balance to 3, not to -2 + 3 = 1.
    prefs().setInt("Hint", -2);
    askForHint();
    EXPECT_EQ(tracksShown(), 0);
    tap("watchForHints");
    until([] { return tokens() == 3; }, 30);
    until([&] { return canTap("hint"); });
    EXPECT_EQ(sequence().hintNumberText->text, "3");
}

TEST_F(HintsTest, AnAdClosedEarlyGivesNoHints) {
    playWithHint(hintcode::write(zigzag(3)));
    prefs().setInt("Hint", 0);
    askForHint();
    tap("watchForHints");
    tapWhenShown("closeAd");
    wait(5);
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(tracksShown(), 0);
}

} // namespace
} // namespace pinvale::test
