/*
 * Spins the daily wheel with sectors set on the server and checks what is granted, announced and
 * drawn, and on which days the wheel opens at all. nextDayWith() stores a wheel, moves the clock
 * on by a day and restarts the game, so that the start screen offers a fresh spin; spinToAStop()
 * then takes it to its end. Two tests go further: one opens the wheel of a collection's bonus, the
 * other plays four days of prizes and purchases over a bad line and compares the books.
 */
#include <gmock/gmock.h>

#include "economy/MisteryBallAnimation.h"
#include "economy/WalletFixture.h"
#include "economy/WheelField.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale::test {
namespace {

class WheelTest : public WalletFixture {
protected:
    void SetUp() override { wantsDailyWheel = true; }

    static SpinningWheel& daily() { return *backend().spinningWheel; }

    static std::string sector(const char* type, int amount, const char* name = "", int size = 1) {
        // Doubled braces come out as single ones in the JSON. The red part of 0.2 is what the
        // highlight of the winning sector is measured against.
        return fmt::format(R"({{"type": "{}", "amount": {}, "name": "{}", "size": {},)"
                           R"( "color": {{"r": 0.2, "g": 0.4, "b": 0.6, "a": 1}}}})",
                           type, amount, name, size);
    }

    /// A wheel that `admin set` refuses reaches the game only from a database changed by hand: `checked` false.
    void nextDayWith(const std::string& sectors, int version = 1, bool checked = true) {
        const std::string wheel = fmt::format(R"({{"rewardsVersion": {}, "rewards": [{}]}})", version, sectors);
        checked ? setServerSetting("wheelSettings", wheel) : storeUnreadableSetting("wheelSettings", wheel);
        nextDay();
    }

    void nextDay() {
        // The game is closed before the clock moves, so it meets the new date at a start and not
        // while running.
        quit();
        advanceClock(24 * 3600);
        restart();
    }

    void spinToAStop() {
        tapWhenShown("spin");
        until([&] { return canTap("continueWheel"); });
    }

    /// Told by where the labels are drawn.
    static Ref<WheelField> underPointer(const SpinningWheel& wheel) {
        // The pointer stands at the top, so the sector won is the one whose label is drawn
        // highest.
        return std::ranges::max(wheel.wheelTransform->allBelow<WheelField>(), {},
                                [](const Ref<WheelField>& field) { return field->text->object()->position().y; });
    }
};

TEST_F(WheelTest, TheDailySpinPaysWhatIsUnderThePointerOnceADay) {
    nextDayWith(sector("coins", 10) + "," + sector("coins", 20) + "," + sector("coins", 30));
    // Settings that arrive later do not change what the drawn sectors pay.
    daily().wheelSettings.rewards.clear();

    tap("spin");
    // Closing during the spin does not lose the win, which is still announced and paid below.
    tap("closeWheel");
    until("CONGRATULATIONS!");
    const Ref<WheelField> won = underPointer(daily());
    EXPECT_FLOAT_EQ(won->image->color.r, 0.3f);
    tap("closeWheel");
    wait(0.6f);
    EXPECT_FLOAT_EQ(won->image->color.r, 0.2f);
    // The coins come late on purpose of the flight: 0.6 s after closing the highlight is gone but
    // nothing is credited, at 1.2 s the text still reads 0, and at 2.7 s it shows the win.
    EXPECT_EQ(wallet().coins, 0);
    wait(0.6f);
    EXPECT_EQ(wallet().coinsText->text, "0");
    wait(1.5f);
    EXPECT_EQ(wallet().coinsText->text, won->text->text);

    const int first = wallet().coins;
    watchAd("spinAgain");
    until([&] { return wallet().coins > first; });
    // The second win may be the same sector as the first, so it is told by the difference in the
    // balance.
    EXPECT_EQ(std::to_string(balance("CN") - first), underPointer(daily())->text->text);
    EXPECT_FALSE(canTap("spinAgain"));
    tap("continueWheel");
    EXPECT_TRUE(canTap("play"));

    restart();
    EXPECT_FALSE(canTap("spin"));
    nextDay();
    EXPECT_TRUE(canTap("spin"));
}

TEST_F(WheelTest, OnlyASoundWheelWhoseDayIsStoredOpens) {
    // Three wheels that must stay shut: one without sectors, one whose single sector has size 0,
    // and one of an unexpected version.
    for (const auto& [sectors, version] :
         {std::pair{std::string(), 1}, {sector("coins", 5, "", 0), 1}, {sector("coins", 5), 2}}) {
        nextDayWith(sectors, version, false);
        EXPECT_FALSE(canTap("spin")) << sectors;
    }
    nextDayWith(sector("coins", 5));
    backend().SetUserData({{SpinningWheel::playedKey, "some day"}});
    settle();
    // The stored day is not today, so a spin is due, but the new day cannot be written. A wheel
    // that opened anyway would open again at each start.
    restart({"updatePlayerData"});
    EXPECT_FALSE(canTap("spin"));
    restart();
    EXPECT_TRUE(canTap("spin"));
}

TEST_F(WheelTest, EveryKindOfSectorIsGrantedAndNamed) {
    // With a single sector the outcome of the spin is certain.
    nextDayWith(sector("nothing", 0));
    EXPECT_TRUE(sees("Try\nagain"));
    spinToAStop();
    EXPECT_TRUE(sees("TRY AGAIN"));
    EXPECT_FALSE(sees("You won"));

    nextDayWith(sector("streakFreze", 2));
    EXPECT_FALSE(sees("Try\nagain"));
    spinToAStop();
    EXPECT_TRUE(sees("CONGRATULATIONS!") && sees("You won 2 streak freezes"));
    until([] { return wallet().streakFreezes == 2; });

    nextDayWith(sector("speedrunSeconds", 1));
    spinToAStop();
    EXPECT_TRUE(sees("You won 1 speedrun second"));

    nextDayWith(sector("skin", 70, "SWheelBall"));
    spinToAStop();
    EXPECT_TRUE(sees("You won " + store().GetSkin("SWheelBall")->skinName));
    tapWhenShown(store().okButtonUnlocked->objectName());
    EXPECT_TRUE(store().GetSPD("SWheelBall"));
    // The same wheel again, now that the skin is owned: the sector pays its amount of 70 in coins
    // instead.
    nextDay();
    spinToAStop();
    EXPECT_TRUE(sees("You won 70 coins"));
    until([] { return wallet().coins == 70; });

    nextDayWith(sector("misteryBall", 0));
    const int owned = store().GetUnlockedCount();
    spinToAStop();
    tapWhenShown(store().misteryBallAnimation->equipButton->objectName());
    EXPECT_EQ(store().GetUnlockedCount(), owned + 1);
    EXPECT_TRUE(canTap("play"));
}

TEST_F(WheelTest, NoLabelReadsUpsideDown) {
    std::string sectors = sector("nothing", 0);
    // Seven coin sectors and the one without a prize make eight, so labels stand at many angles
    // around the wheel.
    for (int amount = 1; amount < 8; ++amount) sectors += "," + sector("coins", 100 * amount);
    nextDayWith(sectors);
    const auto upsideDown = [] {
        std::vector<std::string> labels;
        for (const Ref<Text>& label : daily().wheelTransform->allBelow<Text>()) {
            // The label's angle in the scene counts, not the one on its sector. It changes as the
            // wheel turns, which is why the check is repeated after a spin.
            const float angle = wrapDegrees(label->object()->angle());
            if (label->object()->isLive() && angle > 90 && angle < 270) labels.push_back(label->text);
        }
        return labels;
    };
    EXPECT_THAT(upsideDown(), testing::IsEmpty());
    spinToAStop();
    EXPECT_THAT(upsideDown(), testing::IsEmpty());
}

TEST_F(WheelTest, ACollectionsBonusCanBeClaimedWithoutItsWheel) {
    const auto plainClaimOffered = [] { return SwipePageCollections::Instance->normalRewardPanel->isActive(); };
    wantsDailyWheel = false;
    restart();
    backend().collectionsRewardWheel->OpenWheel();
    EXPECT_FALSE(plainClaimOffered());
    tapWhenShown("closeWheel");
    EXPECT_TRUE(plainClaimOffered());

    restart({"signIn"});
    // Hidden by hand first, so that the panel seen below must have been brought up by OpenWheel().
    SwipePageCollections::Instance->normalRewardPanel->hide();
    backend().collectionsRewardWheel->OpenWheel();
    EXPECT_TRUE(plainClaimOffered());
}

// Prizes, purchases and spins on a line that drops every fifth request, and now and then the answer to a grant.
TEST_F(WheelTest, ABadLineNeverPaysTwiceNorLosesAPurchase) {
    // The fixed seed gives the same prizes and purchases in each run, as long as the calls on dice
    // keep their order.
    Random dice(7);
    int mostEarned = 0;
    int spent = 0;
    std::vector<std::string> bought;
    for (int day = 0; day < 4; ++day) {
        nextDayWith(sector("coins", 100));
        for (const std::string& id : bought) EXPECT_TRUE(store().GetSkin(id)->unlocked) << id;
        if (canTap("closeStars")) tap("closeStars");
        failServiceCalls(0.2);
        spinToAStop();
        wait(1.1f);
        tap("continueWheel");
        // Counted whether or not the grant gets through, which makes mostEarned an upper bound.
        mostEarned += 100;

        for (int round = 0; round < 12; ++round) {
            const int prize = dice.range(1, 200);
            if (dice.value() < 0.3f) spoil("addCurrency", Kind::Drop);
            // The XP is 0 or 1, as the upper end of an integer range is left out. Both the retried
            // and the unretried kind of claim thus occur.
            wallet().ClaimPrize(prize, find("coinSpawnPoint"), false, false, false, dice.range(0, 2), "");
            mostEarned += prize;
            if (const Ref<skin> item = store().GetRandomSkin(); item->price > 0) {
                // The answer can arrive in a later round, so the item is captured by value; the
                // totals outlive the loop and are captured by reference.
                const auto onBought = [&, item] {
                    item->unlocked = true;
                    bought.push_back(item->itemID);
                    spent += item->price;
                };
                wallet().Purchase(item, onBought, {});
            }
            wait(dice.range(0.1f, 1.5f));
            EXPECT_GE(wallet().coins, 0);
        }
        // Time for the flights and retries still under way to end before the sums are compared.
        wait(8);
        EXPECT_EQ(counter(), shop::GetCoinsText(wallet().coins));
        onlineService().clearFaults();
        // Less than mostEarned is allowed, since a grant can fail for good. More would mean that
        // something was paid twice or a purchase not charged.
        EXPECT_LE(balance("CN") + spent, mostEarned);
    }
    // Guards against a run in which too few purchases went through for the checks on them to mean
    // anything.
    EXPECT_GE(bought.size(), 2u);
    restart();
    for (const std::string& id : bought) EXPECT_TRUE(store().GetSkin(id)->unlocked) << id;
}

} // namespace
} // namespace pinvale::test
