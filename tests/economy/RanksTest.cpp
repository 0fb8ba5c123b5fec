/*
 * Checks how xp becomes a rank, a throne, a progress bar and a background to unlock. Most tests
 * earn xp inside the shop and then go back, because the show of flying stars plays on the start
 * screen. The text counts up as the stars arrive, then the throne changes, and its background
 * follows about two seconds later. Leaving the screen midway must bring the same result at once.
 */
#include "backend/BackendStarter.h"
#include "economy/RewardFlight.h"
#include "economy/WalletFixture.h"
#include "economy/background.h"

namespace pinvale::test {
namespace {

class RanksTest : public WalletFixture {
protected:
    // The index of the one active throne, which equals the rank. It also fails the test if none or
    // several are active.
    static int throneOnShow() {
        const auto& thrones = wallet().thrones;
        EXPECT_EQ(std::ranges::count_if(thrones, [](const Ref<Object>& throne) { return throne->isActive(); }), 1);
        return static_cast<int>(std::ranges::find_if(thrones, [](auto throne) { return throne->isActive(); }) -
                                thrones.begin());
    }

    // Earns while the start screen is covered, so the stars are still to come when it returns.
    void comeHomeWith(int xp) {
        tap("shop");
        earn(0, xp);
        tap("back");
    }
};

TEST_F(RanksTest, TheBarRunsFromOneThresholdToTheNext) {
    // Fixed thresholds make the fills easy to follow: 1000 lies halfway from 500 to 1500, and 100
    // starts the next stretch at 0. Past the last threshold the bar is full and the goal is the xp
    // itself.
    wallet().nextRankValue = {100, 500, 1500, 4000, 10000, 25000};
    const std::tuple<int, int, float, const char*, const char*> cases[] = {{99, 0, 0.99f, "100", ""},
                                                                           {100, 1, 0, "500", "RankIron"},
                                                                           {1000, 2, 0.5f, "1500", "RankBronze"},
                                                                           {30000, 6, 1, "30000", "RankDiamond"}};
    for (const auto& [xp, rank, fill, goal, board] : cases) {
        wallet().xp = xp;
        wallet().SetRank(xp, false);
        EXPECT_EQ(throneOnShow(), rank);
        EXPECT_EQ(wallet().ranksButton->isActive(), rank > 0);
        EXPECT_FLOAT_EQ(wallet().xpProgressBar->fillAmount, fill);
        EXPECT_EQ(wallet().xpGoalText->text, goal);
        EXPECT_EQ(wallet().GetCurrentRankID(), board);
        // The rows go up in rank, since a background once granted stays owned.
        EXPECT_EQ(store().GetSPD("BronzeBg") != nullptr, rank >= 2);
    }
}

TEST_F(RanksTest, PrizesEarnXpUpToACap) {
    // Even an empty prize earns 1, the steps to 2 and 3 come at 19 and 29, and 250 stops at 10.
    for (const auto& [prize, xp] : {std::pair{0, 1}, {18, 1}, {19, 2}, {29, 3}, {250, 10}}) {
        EXPECT_EQ(wallet().GetXPFromPrize(prize), xp) << prize;
    }
    // The cap goes before the minimum: at 0 not even the single xp is left.
    wallet().levelsXP = 0;
    EXPECT_EQ(wallet().GetXPFromPrize(250), 0);
}

TEST_F(RanksTest, StarsRaiseTheRankAndTheThroneBringsItsBackground) {
    comeHomeWith(60);
    // The 60 xp come in five equal parts of 12. The throne waits until the explanation of the
    // stars is closed.
    for (const char* step : {"12", "24", "36", "48", "60"}) until([&] { return wallet().xpText->text == step; });
    EXPECT_EQ(throneOnShow(), 0);
    tapWhenShown("closeStars");
    until([] { return throneOnShow() == 1; }, 5);
    // The background must not come before its two seconds are over, so it is still missing just
    // short of them.
    wait(1.9f);
    EXPECT_FALSE(store().GetSPD("IronBg"));
    tapWhenShown(store().unlockButtonBg->objectName(), 1);
    EXPECT_EQ(store().selectedBackground->itemID, "IronBg");

    // The stars are explained only once.
    comeHomeWith(5);
    wait(4);
    EXPECT_EQ(wallet().xpText->text, "65");
    EXPECT_FALSE(canTap("closeStars"));
}

// The stars wait for the wallet, so a first request for it that fails is not the last.
TEST_F(RanksTest, AWalletThatDidNotLoadAtStartStillBringsTheStars) {
    boot([] { onlineService().injectFault("getInventory", {.times = 2}); });
    // Two failed requests cost two retry intervals, and the extra second leaves time for the
    // answer.
    wait(2 * BackEnd::BackendStarter::walletRetrySeconds + 1);
    comeHomeWith(30);
    until([] { return wallet().xpText->text == "30"; });
}

// Nor is a sign-in at start that fails: the daily level signs in again, and its prize's stars reach the bar.
TEST_F(RanksTest, StarsWonAfterALateSignInReachTheBar) {
    boot([] { onlineService().injectFault("signIn", {.times = 1}); });
    tap("dailyLevel");
    wait(2);
    solve();
    tapWhenShown("back");
    tapWhenShown("home");
    // The prize isn't fixed here, so the text is compared with whatever xp was won.
    EXPECT_GT(wallet().xp, 0);
    until([] { return wallet().xpText->text == std::to_string(wallet().xp); });
}

TEST_F(RanksTest, LeavingTheStartScreenCutsTheShowShort) {
    prefs().setInt("addingCount", 2);
    // Taken before any show, because the animation moves the throne.
    const Vec3 home = wallet().throneAnimator->object()->position();
    comeHomeWith(700);
    // Leaves as soon as the rank has gone up. The stars must vanish, and the throne and SilverBg
    // must be there without the usual wait. These are the shipped thresholds, not those of the
    // first test, where 700 would be rank 2.
    until([] { return wallet().currentRank > 0; });
    tap("shop");
    EXPECT_FALSE(scene().root()->getBelow<Star>());
    EXPECT_EQ(throneOnShow(), 3);
    EXPECT_TRUE(store().GetSPD("SilverBg"));

    earn(0, 1000);
    tap("back");
    // Now the throne itself is caught in motion, and its place and scale must be restored.
    until([&] { return wallet().throneAnimator->object()->position() != home; });
    wait(1);
    tap("shop");
    tap("back");
    EXPECT_EQ(wallet().throneAnimator->object()->position(), home);
    EXPECT_EQ(wallet().throneAnimator->object()->localScale().x, 1);
    EXPECT_EQ(throneOnShow(), 4);

    // Offline, the next run shows the rank from what the device remembers.
    restart({"signIn"});
    EXPECT_EQ(throneOnShow(), 4);
}

} // namespace
} // namespace pinvale::test
