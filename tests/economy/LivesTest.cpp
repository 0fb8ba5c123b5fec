/*
 * Checks how lives run out and come back, both while the game is closed and while it runs. The
 * tests write the stored lives, stamp and settings first and then call ApplyLivesSettings, which
 * turns them into a total and a new stamp.
 */
#include "economy/WalletFixture.h"

namespace pinvale::test {
namespace {

class LivesTest : public WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        // Without this flag ConsumeLives refuses, as the last test shows.
        prefs().setFlag("livesMode", true);
    }

    std::string secondsAgo(int age) { return formatDate(addSeconds(calendar().now(), -age), DateForm::UsDayAndTime); }
};

// Rounding comes before the split into minutes, so 59.2 reads 1:00 and not 0:60.
TEST(LivesTimer, RoundsUp) {
    for (const auto& [timer, text] : {std::pair{59.2f, "1:00"}, {0.3f, "0:01"}, {600.0f, "10:00"}, {61.0f, "1:01"}}) {
        EXPECT_EQ(CurrencyManager::GetLivesTimerText(timer), text);
    }
}

TEST_F(LivesTest, TimeAwayRefillsAsFarAsTheServerAllows) {
    struct Case {
        std::string stamp;
        float serverMinutes;
        int total;
        std::string newStamp;
    };
    // A life takes 300 s: 700 s away give two lives and leave 100 s towards the next. Regular
    // lives stop at 5, and the stamp then lies no more than 300 s back. With 2 server minutes a
    // whole hour brings one life, while 0 sets no such limit. A stamp in the future is kept, and
    // one that can't be read becomes the present time. Stamps are compared as text, so the clock
    // must not move on while the rows run.
    const Case cases[] = {{secondsAgo(700), 20, 3, secondsAgo(100)},   {secondsAgo(1500), 30, 5, secondsAgo(300)},
                          {secondsAgo(3600), 2, 2, secondsAgo(120)},   {secondsAgo(3600), 0, 5, secondsAgo(300)},
                          {secondsAgo(-900), 20, 1, secondsAgo(-900)}, {"yesterday", 20, 1, secondsAgo(0)}};
    for (const Case& row : cases) {
        prefs().setInt("lives", 1);
        prefs().setText("livesUpdated", row.stamp);
        wallet().ApplyLivesSettings(row.serverMinutes);
        EXPECT_EQ(wallet().GetTotalLives(), row.total) << row.stamp;
        EXPECT_EQ(prefs().getText("livesUpdated"), row.newStamp) << row.stamp;
    }
}

TEST_F(LivesTest, AdditionalLivesAreSpentLastAndOnlyRegularOnesComeBack) {
    prefs().setInt("startLives", 8);
    prefs().setFloat("livesRefreshTime", 4);
    prefs().setFlag("InGame", true);
    wallet().ApplyLivesSettings(0);
    // Of the 8 lives, 5 are regular and 3 additional. The InGame flag left standing costs one
    // regular life, hence 7.
    EXPECT_EQ(wallet().livesText->text, "7");
    EXPECT_EQ(prefs().getInt("additionalLives"), 3);
    EXPECT_FALSE(prefs().getFlag("InGame"));

    // Takes the 4 regular lives and 1 additional. The 2 left can't pay for 3, and a refusal takes
    // nothing.
    EXPECT_TRUE(wallet().ConsumeLives(5));
    EXPECT_FALSE(wallet().ConsumeLives(3));
    EXPECT_EQ(prefs().getInt("additionalLives"), 2);
    // One life is back after 4 s, and the next is 2.5 s away, shown as 0:03.
    wait(5.5f);
    EXPECT_EQ(wallet().GetTotalLives(), 3);
    EXPECT_EQ(wallet().timerText->text, "0:03");
    // After 20 s the 5 regular lives are full and the timer hides. The additional ones stay at 2,
    // so the total is 7.
    wait(24);
    EXPECT_EQ(wallet().GetTotalLives(), 7);
    EXPECT_FALSE(wallet().timerText->isActive());

    prefs().setFlag("livesMode", false);
    wallet().ApplyLivesSettings(0);
    EXPECT_FALSE(wallet().ConsumeLives(1));
}

} // namespace
} // namespace pinvale::test
