/*
 * Plays through the shop as a player would: choosing, previewing, unlocking, dimming and revealing
 * items, online and off. Tests boot the game, tap controls by name and then look at the items,
 * their tiles and the panels. An item has a single picture, which moves between its tile and the
 * panel that presents it, so several tests check where it is. Some unlocks happen only when the
 * shop opens, which is why progress is set before that tap.
 */
#include <gmock/gmock.h>

#include "economy/CurrencyManager.h"
#include "economy/MisteryBallAnimation.h"
#include "economy/ShopFixture.h"
#include "economy/shopUIElement.h"
#include "play/BallLouncher.h"

namespace pinvale::test {
namespace {

using ShopTest = ShopFixture;

TEST(CoinsText, AbbreviatesThousandsAndMillions) {
    // Two decimals at most, rounded, without trailing zeros: 1125 gives 1.13K and 1500 gives 1.5K.
    // The unit is chosen before rounding, so 999,999 reads 1000K and not 1M. Negative amounts
    // aren't shortened.
    const std::pair<int, const char*> cases[] = {
        {999, "999"},       {1000, "1K"},      {1500, "1.5K"},         {1234, "1.23K"},  {1125, "1.13K"},
        {999'999, "1000K"}, {1'000'000, "1M"}, {12'345'678, "12.35M"}, {-5000, "-5000"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(shop::GetCoinsText(amount), text);
}

TEST_F(ShopTest, TheShippedPriceTableListsEveryItemAndEveryItemCanBeHad) {
    boot();
    const auto items = joinItems(store().skins, store().skinsSwingingBall, store().backgrounds);
    EXPECT_EQ(store().skinPrices.size(), items.size());
    for (const Ref<SkinInterface>& listed : items) {
        EXPECT_TRUE(listed->shopUIElement) << listed->itemID;
        // The three conditions add up as 0 or 1. A sum of 0 would be an item nobody can get, and 2
        // an item with two contradictory ways to get it.
        EXPECT_EQ(listed->unlocked + listed->achievement + (listed->price > 0), 1) << listed->itemID;
    }
}

TEST_F(ShopTest, ChoicesOfEveryKindSurviveARestart) {
    boot();
    // An effect must be owned before its tab offers Equip.
    store().unlockEffect("FireEffect", true);
    tap("shop");
    EXPECT_FALSE(BallLouncher::gameFocus);
    tap("swingingTab");
    tap("WidowTile/select");
    EXPECT_EQ(item("Widow").shopUIElement->selectSkinText->text, "Selected");
    EXPECT_EQ(item("DefaultSwingingBall").shopUIElement->selectSkinText->text, "Select");
    tap("backgroundsTab");
    tap("HalloweenBgTile/select");
    tap("effectsTab");
    tap("Equip");
    EXPECT_TRUE(sees("Unequip"));
    item("Vampire").SelectSkin(false);
    tap("back");
    EXPECT_TRUE(BallLouncher::gameFocus);

    boot();
    for (const char* chosen : {"Vampire", "Widow", "HalloweenBg", "FireEffect"}) {
        EXPECT_TRUE(item(chosen).isInUse()) << chosen;
    }
    // Being in use isn't enough: the chosen background must be the one on screen, and the first of
    // the list must be gone.
    EXPECT_TRUE(store().selectedBackground->backgroundParts[0]->isLive());
    EXPECT_FALSE(store().backgrounds[0]->backgroundParts[0]->isLive());

    // Selecting an effect that is in use takes it off, and that too must be saved.
    item("FireEffect").SelectSkin(false);
    boot();
    EXPECT_TRUE(store().activeBallEffects.empty());
}

TEST_F(ShopTest, APricedItemIsOfferedAndItsPreviewComesBack) {
    boot();
    tap("shop");
    tap("BeachBallTile/select");
    EXPECT_EQ(store().purchaseNameText->text, "Beach Ball");
    EXPECT_EQ(store().purchaseCoinsText->text, "200");
    // The refresh must leave the picture in the open purchase panel. Closing the panel then brings
    // it back to the tile, and the ball is still not selected.
    store().SetUnlockStatus(); // A late answer refreshes every tile.
    EXPECT_TRUE(item("BeachBall").skinImage->isWithin(store().purchasePanel));
    tap("close");
    EXPECT_TRUE(item("BeachBall").skinImage->isWithin(item("BeachBall").shopUIElement->object()));
    EXPECT_FALSE(item("BeachBall").isInUse());

    tap("BeachBallTile/info");
    EXPECT_TRUE(sees("How to get it:  Buy it with coins."));
}

TEST_F(ShopTest, OnlyTheFirstOfTwoUnlocksIsAnnouncedAndNeitherNeedsATile) {
    // The table names none of the items unlocked below, so they have no tiles to take a picture
    // from or return it to.
    storeUnreadableSetting("skinPrices", R"({"DefaultBall": 0, "NoSuchItem": 5})");
    boot();
    // Three unlocks come before a frame has passed. The first takes the panel, and the others are
    // granted without one.
    store().unlockSkin("8Ball", false);
    store().unlockSkin("Donut", false);
    store().unlockBackground("IronBg", false);
    frames();
    EXPECT_TRUE(sees("8 Ball unlocked!"));
    EXPECT_FALSE(store().unlockPanelBg->isActive());
    EXPECT_TRUE(item("Donut").unlocked && item("IronBg").unlocked);

    tap("wearSkin");
    EXPECT_TRUE(item("8Ball").isInUse());
    EXPECT_FALSE(item("8Ball").skinImage->isWithin(store().skinUnlockedPanel));
    // With another ball in use, 8Ball is owned but not worn. Unlocking it again must still
    // announce nothing.
    item("Donut").SelectSkin(false);
    store().unlockSkin("8Ball", false);
    EXPECT_FALSE(store().skinUnlockedPanel->isActive());
}

TEST_F(ShopTest, FullBarsUnlockBallsQuietlyButNeverBackgrounds) {
    boot();
    prefs().setInt("streaks", 10);
    // Exactly the first threshold, so the bar of IronBg is full. It stays locked all the same,
    // because backgrounds come with the throne.
    CurrencyManager::Instance->xp = CurrencyManager::Instance->nextRankValue[0];
    tap("shop");
    EXPECT_TRUE(owns("HotBall") && owns("HotterBall"));
    EXPECT_TRUE(item("HotterBall").shopUIElement->selectSkinButton->isActive());
    EXPECT_FALSE(store().skinUnlockedPanel->isActive());
    EXPECT_FALSE(owns("FireBall"));
    // A streak of 10 is enough for HotBall and HotterBall but only a third of the 30 for FireBall.
    EXPECT_FLOAT_EQ(item("FireBall").shopUIElement->slider->fillAmount, 10.0f / 30);
    EXPECT_EQ(item("IronBg").shopUIElement->slider->fillAmount, 1);
    EXPECT_FALSE(owns("IronBg"));
}

TEST_F(ShopTest, TheGlitchBallNeedsAGoalAndIsAnnouncedOnReachingIt) {
    boot();
    // A goal of 0 means that there is none. Compared plainly, any count would reach it, and the
    // bar would divide by zero.
    store().glitchGoal = 0;
    tap("shop");
    EXPECT_FALSE(owns("GlitchBall"));
    EXPECT_EQ(item("GlitchBall").shopUIElement->slider->fillAmount, 0);
    tap("back");

    // The goal now equals the count, which is enough. The shop has to be opened again, as the
    // check is made then.
    store().glitchGoal = store().GetUnlockedCount();
    tap("shop");
    EXPECT_TRUE(sees("Glitch Ball unlocked!"));
    EXPECT_TRUE(item("GlitchBall").skinImage->isWithin(store().skinUnlockedPanel));
}

TEST_F(ShopTest, OfflineItListsWhatIsOwnedAndTheDefaults) {
    boot([] { onlineService().injectFault("signIn", {}); });
    tap("shop");
    EXPECT_TRUE(sees("Unable to load all skins"));
    // What needs no purchase still gets a tile, while a priced ball that isn't owned gets none.
    EXPECT_TRUE(item("Spider").shopUIElement && item("DefaultBg").shopUIElement);
    EXPECT_FALSE(item("BeachBall").shopUIElement);
}

TEST_F(ShopTest, AWonBackgroundIsAnnouncedAndCanBeDimmedForGood) {
    boot();
    store().UnlockBackgroundAfterTime("IronBg", false, 2);
    // Just short of the 2 s the item must not be owned yet. The announcement then has to come
    // within the next 0.2 s.
    wait(1.9f);
    EXPECT_FALSE(owns("IronBg"));
    until("Iron Background", 0.2f);
    tap("useBackground");
    tap("shop");
    tap("backgroundsTab");

    // The slider belongs to the tile's own background. Moving it for SunsetBg must leave the dim
    // layers over IronBg clear.
    tap("SunsetBgTile/dim");
    tap("opacity");
    EXPECT_EQ(store().DimLayers[0]->color.a, 0) << "the background in use is another";
    tap("reset");
    EXPECT_EQ(store().opacitySlider->value(), 1);
    tap("done");

    tap("IronBgTile/dim");
    tap("opacity");
    tap("done");
    boot();
    EXPECT_TRUE(item("IronBg").isInUse());
    // The tap set the slider to about its middle, so after a restart the layers are half opaque.
    // The tolerance allows for where exactly the tap landed.
    for (const Ref<Sprite>& layer : store().DimLayers) EXPECT_NEAR(layer->color.a, 0.5f, 0.02f);
}

TEST_F(ShopTest, ANarrowScreenTakesTheNarrowVariant) {
    boot();
    for (const auto& [itemID, aspect, narrow] :
         {std::tuple("IronBg", 0.45f, true), std::tuple("GoldBg", 0.5625f, false)}) {
        // fitScreen replaces fields of the background itself, so each row takes a fresh one.
        background& backdrop = *findItem(store().backgrounds, itemID);
        const Ref<Object> variant = backdrop.startMenuBackgroundMobile = scene().root()->addChild("narrow");
        backdrop.backgroundPartsMobile = {variant->addChild("first"), variant->addChild("second")};
        backdrop.backgroundHeightMobile = 20;
        backdrop.fitScreen(aspect);
        EXPECT_EQ(backdrop.startMenuBackground == variant, narrow);
        // The second part lies one height below the first. The narrow variant's 20 are scaled by
        // 5.4 / 6.7 to about 16.12, while the usual one keeps its 10.8.
        EXPECT_NEAR(backdrop.backgroundParts[1]->position().y, narrow ? -20 * 5.4f / 6.7f : -10.8f, 1e-3f);
    }
}

TEST_F(ShopTest, LuckGivesEveryPricedBallAndTheWheelsOwnOnce) {
    boot();
    std::vector<std::string> won;
    // Ends when nothing is left to win, so each prize must be unlocked before the next draw. A
    // ball drawn twice fails the assertion, which also stops the loop.
    while (const Ref<skin> prize = store().GetRandomSkin()) {
        ASSERT_FALSE(prize->unlocked);
        EXPECT_TRUE(prize->price > 0 || prize->itemID == "SWheelBall") << prize->itemID;
        store().unlockSkin(won.emplace_back(prize->itemID), true);
    }
    EXPECT_THAT(won, testing::IsSupersetOf({"BeachBall", "Galaxy", "SWheelBall"}));
}

TEST_F(ShopTest, TheRevealHoldsItsButtonsBackAndEquipsThePrize) {
    boot();
    // Starts a reveal for each ball two frames after the last, so a new one must cope with another
    // still running.
    for (const Ref<skin>& prize : store().skins) {
        store().misteryBallAnimation->StartAnimation(prize, true);
        frames(2);
    }
    store().unlockSkin("Eyeball", true);
    store().misteryBallAnimation->StartAnimation(store().GetSkin("Eyeball"), true);
    // The button appears between 3.1 and 3.4 s after the start, and until the prize is equipped
    // the ball launcher stays out of focus.
    wait(3.1f);
    EXPECT_FALSE(canTap("equip"));
    EXPECT_FALSE(BallLouncher::gameFocus);
    tapWhenShown("equip", 0.3f);
    EXPECT_TRUE(item("Eyeball").isInUse());
    EXPECT_TRUE(canTap("shop"));
    EXPECT_TRUE(BallLouncher::gameFocus);
}

TEST_F(ShopTest, TheNotEnoughCoinsNoticeFadesInItsLastSecond) {
    boot();
    store().ShowNotEnoughCoins();
    // The notice is fully visible for one second and fades over the next: at 1.5 s alpha is about
    // 0.5, and at 2.1 s it is gone.
    wait(0.9f);
    EXPECT_EQ(store().notEnoughCoinsPopup->alpha, 1);
    wait(0.6f);
    EXPECT_NEAR(store().notEnoughCoinsPopup->alpha, 0.5f, 0.03f);
    wait(0.6f);
    EXPECT_FALSE(store().notEnoughCoinsPopup->isActive());
}

} // namespace
} // namespace pinvale::test
