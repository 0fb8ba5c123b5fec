/*
 * Checks that coins, XP, purchases and ads leave the same sums on the counter, on the device and
 * at the service, also when calls fail or answers are lost. Most tests spoil a service call, make
 * a claim or a purchase through the wallet, let frames pass and compare counter() with balance().
 * Prizes still owed are read from the solved levels' list of failed uploads, and restarts show
 * which side's figure wins. Coin flights are followed frame by frame through the counter's text
 * and the flight layer.
 */
#include "backend/SolvedLevelsManager.h"
#include "economy/RewardFlight.h"
#include "economy/WalletFixture.h"
#include "economy/shopUIElement.h"
#include "platform/core/Strings.h"
#include "play/Mode2LevelMenager.h"
#include "userlevels/LevelCollection.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WalletTest : public WalletFixture {
protected:
    static Ref<Object> middle() { return find("coinSpawnPoint"); }
    static const std::vector<std::string>& unpaid() { return BackEnd::SolvedLevelsManager::instance->uploadFailIDs; }

    static void claim(int prize, int xp = 0, const std::string& levelID = "") {
        wallet().ClaimPrize(prize, middle(), false, false, false, xp, levelID);
    }

    /// Every value that the text takes in the next seconds.
    std::vector<std::string> watch(Ref<Text> text, int duration = 2) {
        // The list starts with the present text and grows when the text changes, so a value that
        // stays for many frames appears once.
        std::vector<std::string> seen{text->text};
        for (int frame = 0; frame < duration * 60; ++frame) {
            frames();
            if (text->text != seen.back()) seen.push_back(text->text);
        }
        return seen;
    }

    /// A collection of one level, whose largest bonus is half of `prize`.
    static void playCollection(double prize) {
        const auto collection = std::make_shared<LevelCollection>();
        collection->name = "Meadow";
        // The collection's prize is filed under this index, as "Collection_40".
        collection->startIndex = 40;
        collection->levels = {std::make_shared<BackEnd::UGCLevel>()};
        collection->levels[0]->displayProperty.prize = prize;
        Mode2LevelMenager::instance->levelCollections = {collection};
    }
};

TEST_F(WalletTest, FiveCoinsRaiseTheCounterAndItEndsOnTheBalance) {
    earn(100);
    claim(13);
    // The device holds the new sum at once, while the counter still has to climb to it as the
    // coins land.
    EXPECT_EQ(prefs().getInt("coins"), 113);
    // Thirteen coins shared by five fliers make 2.6 each: 102.6, 105.2, 107.8 and 110.4 are shown
    // without their fraction, and the last lands on 113.
    EXPECT_THAT(watch(wallet().coinsTextGame), ElementsAre("100", "102", "105", "107", "110", "113"));
    EXPECT_FALSE(scene().root()->getBelow<coin>());
    EXPECT_EQ(balance("CN"), 113);

    // An answer that comes in mid-flight starts the count again, and one after the flight changes nothing.
    for (const int delay : {60, 150}) {
        // At 60 frames a second the answers come after 1 s and 2.5 s; the wait of 3 s covers both.
        spoil("addCurrency", Kind::Delay, 1, delay);
        claim(50);
        wait(3);
        EXPECT_EQ(counter(), std::to_string(balance("CN")));
    }
}

TEST_F(WalletTest, AGrantWhoseAnswerIsLostPaysOnceAndLeavesNothingOwed) {
    spoil("addCurrency", Kind::Drop);
    claim(30, 3, "lost");
    settle();
    // The grant was paid and just its answer dropped, so a retry that paid again would show 60
    // here.
    EXPECT_EQ(balance("CN"), 30);
    EXPECT_EQ(balance("XP"), 3);
    EXPECT_THAT(unpaid(), IsEmpty());

    // Without XP there is no retry. The device keeps its credit until the service says otherwise.
    spoil("addCurrency", Kind::Fail);
    claim(20, 0, "owed");
    wait(2);
    EXPECT_THAT(unpaid(), ElementsAre("owed"));
    // The counter shows 50 although the service holds 30, as the 20 coins were credited on the
    // device alone. A start without an inventory keeps the 50, and the first that gets one falls
    // back to 30.
    EXPECT_EQ(counter(), "50");
    restart({"getInventory"});
    EXPECT_EQ(counter(), "50");
    restart();
    EXPECT_EQ(counter(), "30");
}

TEST_F(WalletTest, APrizeThatWasPaidUnheardIsNotPaidAgainInLaterRuns) {
    // Unlike in spoil(), no count is given, since the fault must outlast the retries.
    const auto loseEveryAnswer = [] { onlineService().injectFault("addCurrency", {.kind = Kind::Drop}); };
    loseEveryAnswer();
    onlineService().injectFault("startUpload", {});
    BackEnd::SolvedLevelsManager::instance->AddSolvedData(
        std::make_shared<BackEnd::SolvedFileData>(BackEnd::SolvedFileData{.itemID = "unheard", .collected = 30}));
    claim(30, 3, "unheard");
    settle();

    // The fault goes in with the boot, so that the second run cannot hear its answer either and
    // the prize stays on the owed list.
    boot(loseEveryAnswer);
    wait(3);
    EXPECT_THAT(unpaid(), ElementsAre("unheard"));
    restart();
    EXPECT_THAT(unpaid(), IsEmpty());
    EXPECT_EQ(balance("CN"), 30);
}

TEST_F(WalletTest, ACollectionBonusIsCreditedOnlyByTheServiceAndHidesNoOtherPrize) {
    playCollection(10);
    spoil("addCurrency", Kind::Fail);
    wallet().ClaimCollectionPrize(200, middle());
    wait(2);
    // A plain claim shows its coins even when the grant fails, as in the test of the lost answer;
    // a collection's bonus must not.
    EXPECT_EQ(counter(), "0");
    EXPECT_THAT(unpaid(), ElementsAre("Collection_40"));
    EXPECT_EQ(BackEnd::SolvedLevelsManager::instance->GetSFD("Collection_40")->collected, 200);

    claim(15);
    // Claimed while the 15 coins are still on their way: the counter has to end on the sum of
    // both, 115.
    wallet().ClaimCollectionPrize(100, middle());
    wait(3);
    EXPECT_EQ(counter(), "115");
}

TEST_F(WalletTest, HalfOfAPrizeFliesOnToTheBonusBar) {
    playCollection(48);
    wallet().ClaimPrize(25, middle(), true, true, false, 0, "");
    // Half of 25 is 12 in whole coins, brought by three fliers of 4. The largest bonus is half of
    // 48, so 12 of 24 fills half the bar.
    EXPECT_THAT(watch(wallet().bonusCoinsText, 3), ElementsAre("0", "4", "8", "12"));
    EXPECT_EQ(wallet().bonusCoinsFill->fillAmount, 0.5f);
    EXPECT_TRUE(sees("Meadow"));
    wait(1);
    EXPECT_EQ(wallet().bonusCanvas->alpha, 0);
    EXPECT_EQ(wallet().homeButtonImage->alpha, 1);

    // With a prize of 0 the largest bonus is 0 too, and the bar must read empty rather than show
    // the result of dividing by it.
    playCollection(0);
    wallet().ClaimPrize(25, middle(), true, true, false, 0, "");
    wait(3);
    EXPECT_EQ(wallet().bonusCoinsFill->fillAmount, 0);
}

TEST_F(WalletTest, TheCoinsOfABonusPrizeLeaveOnTheirFrames) {
    playCollection(48);
    wallet().ClaimPrize(25, middle(), true, true, false, 0, "");
    std::vector<int> launches;
    Refs<coin> seen;
    for (int frame = 1; frame <= 150; ++frame) {
        frames();
        for (const Ref<coin>& flier : wallet().flightLayer->allBelow<coin>()) {
            // A coin stays in the layer for many frames, so its launch is noted on the first frame
            // that shows it.
            if (std::ranges::find(seen, flier) != seen.end()) continue;
            seen.push_back(flier);
            launches.push_back(frame);
        }
    }
    // Five coins 0.1 s apart, then 1.2 s, 0.1 s and 0.1 s: 6, 72, 6 and 6 frames.
    EXPECT_THAT(launches, ElementsAre(6, 12, 18, 24, 30, 102, 108, 114));
}

TEST_F(WalletTest, TheInventoryIsPublishedAndANewCrownAnnounced) {
    earn(0, 7);
    prefs().setInt("totalBonusPrize", 90);
    restart({"getLeaderboardAroundPlayer"});
    EXPECT_EQ(storedData("stars"), "7");
    EXPECT_EQ(storedData("totalBonusPrizeBackend"), "90");
    // The score has nothing to be taken from while the leaderboard call fails, so it is stored
    // empty, and no crown can be announced.
    EXPECT_EQ(storedData("totalBonusScoreBackend"), "");
    EXPECT_FALSE(sees("A new crown"));

    // The minute goes in negated, so that a shorter time is the larger number.
    onlineService().updateStatistic("Daily Speedrun ms", -60000, {}, {}, fail);
    settle();
    // A day has to pass before the daily board's first place counts as a crown.
    advanceClock(24 * 3600);
    prefs().setInt("totalBonusPrize", 10);
    restart();
    EXPECT_TRUE(sees("1st crown"));
    EXPECT_EQ(storedData("crownCount"), "1");
    // The device now says 10, but the higher 90 already stored must not be lowered.
    EXPECT_EQ(storedData("totalBonusPrizeBackend"), "90");
    restart();
    EXPECT_FALSE(sees("A new crown"));

    wallet().OnGetInventory({{"CN", 5}});
    EXPECT_EQ(counter(), "5");
    // An inventory without an XP entry means none, not that the earlier 7 still hold.
    EXPECT_EQ(wallet().xp, 0);
}

TEST_F(WalletTest, AdsPayForASkinThatIsWornAfterARestart) {
    const std::string id = "BeachBall";
    const auto buy = [&] {
        tap("BeachBallTile/select");
        tapWhenShown("buy");
        frames(3);
    };
    tap("shop");
    buy();
    EXPECT_TRUE(store().notEnoughCoinsPopup->isLive());
    EXPECT_TRUE(sees("Watch an ad to get 50 coins"));
    // Four ads at 50 coins make the 200 that the ball costs, as the counter of 0 after the
    // purchase shows.
    for (int ad = 0; ad < 4; ++ad) watchAd("watchForCoins");
    EXPECT_EQ(counter(), "200");
    tap("closeCoinShop");

    spoil("subtractCurrency", Kind::Fail);
    buy();
    EXPECT_EQ(takeMessage(), "Couldn't perform the action, please check your internet connection");
    // The failed payment must leave no trace of ownership, and the coins stay for the second
    // attempt.
    EXPECT_FALSE(store().GetSPD(id));
    buy();
    EXPECT_EQ(counter(), "0");
    EXPECT_EQ(store().GetSkin(id)->shopUIElement->selectSkinText->text, "Selected");
    restart();
    EXPECT_EQ(store().selectedSkin->itemID, id);
}

TEST_F(WalletTest, CoinAdsAreLimitedInAnyDay) {
    const auto hoursAgo = [&](double hours) {
        return formatDate(addSeconds(calendar().now(), -3600 * hours), DateForm::DayAndTime);
    };
    // Of these 50 stamps, 45 are older than a day and "soon" is no date. The four others fall
    // within the last 24 hours, which leaves one of the five ads a day.
    std::vector<std::string> stamps(45, hoursAgo(24.1));
    stamps.insert(stamps.end(), {"soon", hoursAgo(23.9), hoursAgo(2), hoursAgo(1), hoursAgo(0)});
    prefs().setText("coinsWatchTimes", join(stamps, "|"));

    tap("coins");
    EXPECT_EQ(wallet().watchCountText->text, "1");
    watchAd("watchForCoins");
    // The list held 50 stamps before this ad and holds 50 after it, so a new stamp pushes out
    // another instead of making the list grow.
    EXPECT_EQ(split(prefs().getText("coinsWatchTimes"), '|').size(), 50u);
    tap("watchForCoins");
    EXPECT_EQ(takeMessage(), "You can watch maximum 5 ads a day");
    EXPECT_EQ(balance("CN"), 50);

    tap("closeCoinShop");
    wallet().rewardSettings.adRewardedAmount = 0;
    tap("coins");
    EXPECT_FALSE(canTap("watchForCoins"));
}

TEST_F(WalletTest, AFreezePurchaseBlocksOthersUntilItsLastAnswer) {
    earn(500);
    spoil("addCurrency", Kind::Fail);
    wallet().PurchaseStreakFreeze(1, 500);
    frames();
    // The first purchase is still waiting for its answer, so this one must be turned away;
    // otherwise a second freeze would be bought or the coins overdrawn.
    wallet().PurchaseStreakFreeze(1, 500);
    settle();
    EXPECT_EQ(wallet().streakFreezes, 1);
    EXPECT_EQ(counter(), "0");

    // Two failures end a purchase, and a refused one opens a coin shop that closes after one ad.
    spoil("addCurrency", Kind::Fail, 2);
    // The price is 0 as the coins are spent. Once both attempts have failed, the wallet must take
    // purchases again, which the next call relies on.
    wallet().PurchaseStreakFreeze(1, 0);
    settle();
    wallet().PurchaseStreakFreeze(1, 50);
    watchAd("watchForCoins");
    EXPECT_FALSE(canTap("watchForCoins"));
    EXPECT_EQ(balance("SF"), 1);
}

} // namespace
} // namespace pinvale::test
