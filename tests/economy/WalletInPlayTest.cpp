/*
 * Plays collection levels from start to end and checks what solving and failing do to the wallet.
 * A first solve leads from the prize on the card through the spin to a new ball and bonus coins,
 * while failures use up lives until an ad brings some back.
 */
#include <fstream>

#include "economy/shop.h"
#include "economy/skin.h"
#include "userlevels/CollectionGame.h"

namespace pinvale::test {
namespace {

class WalletInPlay : public CollectionGame {
protected:
    static CurrencyManager& wallet() { return *CurrencyManager::Instance; }
};

TEST_F(WalletInPlay, AFirstCollectionWinsAMysteryBallAndItsBonus) {
    bootWith({{"A", 1}, {"B", 2}});
    tap("play");
    // Taken before the solve, so the checks below stay on the card that was being played.
    const userLevel card = LevelSlots::at(LevelSlots::Current);
    solveLevel();
    EXPECT_TRUE(card.prizeHolder()->isActive());
    until([&] { return card.solvedBadgeCollections->isActive(); });
    EXPECT_FALSE(card.prizeHolder()->isActive());

    const Ref<skin> worn = shop::Instance->selectedSkin;
    tapWhenShown("spin");
    tapWhenShown("equip", 15);
    EXPECT_NE(shop::Instance->selectedSkin, worn);
    EXPECT_EQ(wallet().coinsTextGame->text, "20");
    wait(2);
    EXPECT_EQ(wallet().coinsTextGame->text, "30");
}

TEST_F(WalletInPlay, WithoutLivesTheBallOpensThePanelAndAnAdFreesIt) {
    // Written before bootWith, so that the game starts with lives switched on and two in hand; the
    // two failed shots below leave 1 and then 0.
    std::ofstream(folder.path() / "remote-config.json") << R"({"livesMode": true, "startLives": 2})";
    bootWith({{"A", 2}});
    tap("play");
    for (const char* left : {"1", "0"}) {
        shoot(90);
        ASSERT_EQ(outcome(), Outcome::Failed);
        tapWhenShown("Try again");
        EXPECT_EQ(wallet().livesText->text, left);
    }
    EXPECT_TRUE(wallet().livesObject->isLive());

    // With no lives left this shot does not end in a failure like those above, but brings up the
    // panel with the ad.
    shoot(135);
    tapWhenShown("watchForLives");
    until([] { return wallet().GetTotalLives() == 3; });
    frames(2);
    solveLevel();
}

} // namespace
} // namespace pinvale::test
