/*
 * Plays collections level by level up to their bonus and on into the next, and checks the page,
 * the coins and the solved records on the way. A level ends by a solve or a skip, and a solve may
 * bring an offer to stake its prize in the classic mode. The last level leads to a bonus, half of
 * the prizes recorded for the collection, which the player takes from the wheel or the plain
 * panel, or stakes. Its record, named after the collection's startIndex, tells whether it is
 * settled. Chains from bootWith() share one shot and a prize of 20, while built-in levels need
 * their stored solutions. Coins are counted after a wait, as payment takes time.
 */
#include "backend/BackEndManager.h"
#include "competitions/ChallangeManager.h"
#include "economy/MisteryBallAnimation.h"
#include "economy/RewardFlight.h"
#include "economy/SpinningWheel.h"
#include "economy/shop.h"
#include "play/LevelMenager.h"
#include "userlevels/CollectionGame.h"
#include "userlevels/CollectionUI.h"

#include <ranges>

namespace pinvale::test {
namespace {

class CollectionPlay : public CollectionGame {
protected:
    /// Turns the wheel down for the plain panel.
    void reachBonus() {
        tapWhenShown(BackEnd::BackEndManager::instance->collectionsRewardWheel->closeButton->objectName());
        until("Collection complete");
    }

    // An offer comes with every `solves`-th solve, and 0 turns offers off. Call it after
    // bootWith(), which sets both values to 0.
    void offerEvery(int solves) {
        GameSettings::Instance->multiplyFrequency = MovementScript::instance->multiplySettings.rate = solves;
    }
};

TEST_F(CollectionPlay, PlayLeadsANewPlayerToALevelAndTheCardCountsItsSolve) {
    boot();
    tapWhenShown("play");
    EXPECT_TRUE(sees("Level 1"));

    const ListedCollection first = loadCollections().front();
    // This is a built-in level, so the shot that solves the made-up ones would not do.
    perform(first.levels.front().solution);
    awaitLevel(2);
    tap("home");
    EXPECT_TRUE(sees(fmt::format("1/{} completed", first.levels.size())));

    // The restart uses the same data folder, so the solve must have been kept for Play to lead to
    // Level 2.
    boot();
    tapWhenShown("play");
    EXPECT_TRUE(sees("Level 2"));
}

TEST_F(CollectionPlay, SolveSkipFinishAndSlideIntoTheNextCollection) {
    bootWith({{"A", 3}, {"B", 2}});
    const int before = coins();
    const int consolation = std::min(CurrencyManager::Instance->rewardSettings.skipRewardAmount, prize / 2);
    tap("play");

    swipe(1);
    EXPECT_TRUE(LevelSlots::at(LevelSlots::Current).lockObject->isLive());
    EXPECT_FALSE(canTap("skip"));
    press(onScreen(launcher().StartPosition));
    // Level 2 may be looked at but not played before level 1 is solved: pressing where the ball
    // starts must neither grab it nor lock the page.
    EXPECT_FALSE(launcher().WaitingToRelease);
    EXPECT_FALSE(page().lockedIn);
    release();
    swipe(-1);

    solveLevel();
    awaitLevel(2);
    tap("skip");
    EXPECT_EQ(page().skipCountText->text, "2");
    awaitLevel(3);
    solveLevel();
    reachBonus();
    // The skipped level is recorded with 0, so the bonus is (20 + 0 + 20) / 2 = 20 and not the 30
    // that three solves would give.
    EXPECT_TRUE(sees("+20"));
    wait(5);
    // The page stays on the finished level until the bonus has been claimed, however long that
    // takes.
    EXPECT_EQ(page().GetCurrentLevelIndex(), 3);

    tap("claimBonus");
    awaitLevel(4);
    EXPECT_EQ(sequence().GetCurrentCollection()->name, "B");
    EXPECT_FALSE(page().OnLockedLevel());
    wait(3);
    EXPECT_EQ(coins() - before, 2 * prize + consolation + 20);
    EXPECT_EQ(recordOf("Collection_1")->collected, 20);

    // Back in the first collection, a level pays only if it was skipped.
    swipe(-1);
    EXPECT_EQ(sequence().GetCurrentCollection()->name, "A");
    swipe(-1);
    const int paid = coins();
    solveLevel();
    awaitLevel(3);
    solveLevel();
    awaitLevel(4);
    wait(3);
    // Level 2 was skipped and pays its 20 now. Level 3 has been paid before and adds nothing, and
    // the settled bonus isn't offered again, so play runs straight on to level 4.
    EXPECT_EQ(coins() - paid, prize);
}

TEST_F(CollectionPlay, TheWheelPaysTheBonusOnceWhateverItLandsOn) {
    bootWith({{"A", 1}, {"B", 2}});
    tap("play");
    solveLevel();
    const SpinningWheel& wheel = *BackEnd::BackEndManager::instance->collectionsRewardWheel;
    tapWhenShown(wheel.spinButton->objectName());
    const std::string goOn = wheel.continueButton->objectName();
    // Where the wheel stops is left to chance, and it may end in a skin to equip instead of the
    // continue button. Either control must lead on, with the same record of 20 / 2 = 10.
    until([&] { return canTap(goOn) || canTap("equip"); }, 30);
    tap(canTap(goOn) ? goOn : "equip");
    awaitLevel(2);
    EXPECT_EQ(recordOf("Collection_1")->collected, prize / 2);
    EXPECT_TRUE(canTap("home"));
}

TEST_F(CollectionPlay, ABonusLeftOnScreenWhenTheGameClosesIsOfferedAgainOnce) {
    const ListedCollection first = loadCollections().front();
    const int last = std::ssize(first.levels);
    boot();
    int bonus = 0;
    // Records for all but the last level make Play open at the last, so one real solve completes
    // the collection.
    for (const ListedLevel& level : first.levels | std::views::take(last - 1)) {
        addSolvedRecord(level.id, level.prize, true);
        bonus += level.prize;
    }
    bonus = (bonus + first.levels.back().prize) / 2;
    tapWhenShown("play");
    EXPECT_TRUE(sees(fmt::format("Level {}", last)));
    perform(first.levels.back().solution);
    const SpinningWheel& wheel = *BackEnd::BackEndManager::instance->collectionsRewardWheel;
    until([&] { return canTap(wheel.spinButton->objectName()); });
    // Taken with the wheel already up, so that the last level's own prize is in it and only the
    // bonus can make a difference later.
    const int before = coins();

    // The game closes at the wheel, and Play leads on into the next collection.
    boot();
    tapWhenShown("play");
    EXPECT_TRUE(sees(fmt::format("Level {}", last + 1)));
    // No record exists while the bonus is unclaimed, and that is why going back to the collection
    // offers it again.
    EXPECT_FALSE(recordOf(fmt::format("Collection_{}", first.startIndex)));
    tap("home");
    tap("previousCollection");
    tap("play");
    reachBonus();
    EXPECT_EQ(page().GetCurrentLevelIndex(), last);
    EXPECT_TRUE(sees(fmt::format("+{}", bonus)));
    tap("claimBonus");
    awaitLevel(last + 1);
    wait(3);
    EXPECT_EQ(coins() - before, bonus);

    boot();
    tapWhenShown("play");
    tap("home");
    tap("previousCollection");
    tap("play");
    wait(1);
    // Once claimed, the bonus is settled: the collection opens at its first level, without the
    // panel.
    EXPECT_FALSE(page().collectionCompletedPanel->isActive());
    EXPECT_EQ(page().GetCurrentLevelIndex(), 1);
}

TEST_F(CollectionPlay, ClaimingABonusAfterEnoughPlayAsksForARating) {
    bootWith({{"A", 1}, {"B", 2}});
    // No play time is needed for the rating now, so the first claim brings it up. The page moves
    // on only after it has been answered.
    GameSettings::Instance->reviewTime = 0;
    tap("play");
    solveLevel();
    reachBonus();
    tap("claimBonus");

    tapWhenShown("star2");
    tapWhenShown("submitRating");
    awaitLevel(2);
    EXPECT_FALSE(canTap("star2"));
}

TEST_F(CollectionPlay, ASwipeBehindTheMysteryBallDoesNotMoveTheBonus) {
    bootWith({{"A", 1}, {"B", 2}});
    tap("play");
    solveLevel();
    reachBonus();
    page().collectionCompletedPanel->hide();
    // Starts the ball directly, as a spin of the wheel might not bring one.
    shop::Instance->misteryBallAnimation->StartAnimation(shop::Instance->GetRandomSkin(), false);
    until([&] { return canTap("equip"); }, 30);
    swipe(1);
    tap("equip");
    EXPECT_TRUE(recordOf("Collection_1"));
    // B starts at number 2, so "Collection_2" would be its record. The bonus must stay with the
    // collection that was finished, even though the page was swiped while the ball covered it.
    EXPECT_FALSE(recordOf("Collection_2"));
}

TEST_F(CollectionPlay, ASkipsCoinsRiseFromTheMiddleOfTheScreen) {
    bootWith({{"A", 3}});
    // Without a reward of at least one coin nothing would fly, and the search below would find no
    // coin.
    ASSERT_GE(std::min(CurrencyManager::Instance->rewardSettings.skipRewardAmount, prize / 2), 1);
    tap("play");
    tap("skip");
    Ref<coin> first;
    // The coin is caught in the first round that shows it, since it soon flies away from where it
    // rose.
    for (int frame = 0; frame < 120 && !first; ++frame) {
        frames();
        first = scene().root()->getBelow<coin>();
    }
    ASSERT_TRUE(first);
    // Objects on a screen canvas already have screen positions, and others must be projected
    // first. Only then can the distances be compared.
    const auto onScreenAt = [](const Object& object) {
        const Ref<Canvas> canvas = object.getAbove<Canvas>();
        const Vec2 point = object.position();
        return canvas && canvas->space == Canvas::Space::Screen ? point : onScreen(point);
    };
    const Vec2 start = first->object()->position();
    const float fromMiddle = glm::distance(start, onScreenAt(*BackEnd::ChallangeManager::Instance->coinSpawnPoint));
    EXPECT_LT(fromMiddle, glm::distance(start, onScreenAt(*page().sideCoinSpawnPoint)));
}

TEST_F(CollectionPlay, ADamagedOrTooNewLevelCanBeSkipped) {
    bootWith({{"A", 3}});
    const auto& levels = sequence().levelCollections[0]->levels;
    levels[0]->code = "no level at all";
    // One version above the newest this game reads, so the level asks for an update where the
    // damaged one before it does not. Both can be skipped.
    levels[1]->displayProperty.version = levelCodeVersion + 1;
    tap("play");
    tap("skip");
    awaitLevel(2);
    EXPECT_TRUE(sees("Update Pinvale"));
    tap("skip");
    awaitLevel(3);
    EXPECT_FALSE(sees("Update Pinvale"));
}

TEST_F(CollectionPlay, ShortCollectionsJoinTheChainOnceEach) {
    bootWith({{"A", 1}, {"B", 2}, {"C", 1}, {"D", 1}});
    tap("play");
    std::string met;
    for (int step = 0; step < 6; ++step) {
        met += page().currentLevel()->itemID + sequence().GetCurrentCollection()->name + " ";
        swipe(1);
    }
    // Each entry is a level's id and its collection's name, as in "B2B". Six readings over five
    // levels show that a swipe at the end of the chain stays on D1.
    EXPECT_EQ(met, "A1A B1B B2B C1C D1D D1D ");

    // The card has stayed on the first, and its arrow steps on from there.
    tap("home");
    tap("nextCollection");
    EXPECT_EQ(sequence().collectionUI->nameText->text, "B");
}

TEST_F(CollectionPlay, WhereACollectionOpensAndWhatIsUnlocked) {
    struct Case {
        const char* name;
        const char* records; ///< For each level: none, solved in a (f)eed or in (c)ollection play.
        int opensAt;
        const char* unlocked;
        bool bonusSettled = false;
    };
    // "Gap": the solve of level 2 opens everything up to level 3, where play resumes. "Done"
    // starts over at 1, but "Unpaid" opens at 4, where its bonus still waits. "Feed": the solve of
    // level 1 opens level 2, while that of level 3 opens nothing behind the unsolved 2, and as
    // feed solves don't count as played, it starts at 1. "ART" is open throughout after a single
    // solve.
    const Case cases[] = {{"New", "----", 1, "1000"},    {"Gap", "-c--", 3, "1110"},  {"Done", "cccc", 1, "1111", true},
                          {"Unpaid", "cccc", 4, "1111"}, {"Feed", "f-f-", 1, "1100"}, {"ART", "c---", 2, "1111"}};
    std::vector<Plan> plans;
    for (const Case& each : cases) plans.push_back({each.name, 4});
    bootWith(plans);

    // The chain was built from `cases` in the same order, so one index serves both.
    for (int index = 0; const Case& each : cases) {
        const auto collection = sequence().levelCollections[index++];
        for (int level = 0; level < 4; ++level) {
            const char record = each.records[level];
            if (record != '-') addSolvedRecord(collection->levels[level]->itemID, prize, record == 'c');
        }
        if (each.bonusSettled) addSolvedRecord(collection->completionRecordID(), prize, true);
        page().openCollectionLevels(collection, 0, true, SwipePageCollections::resume);
        std::string unlocked;
        for (const auto& level : collection->levels) unlocked += level->unlocked ? '1' : '0';
        EXPECT_EQ(unlocked, each.unlocked) << each.name;
        EXPECT_EQ(page().GetCurrentLevelIndex(), each.opensAt) << each.name;
    }
}

TEST_F(CollectionPlay, AfterTheFreeSkipsASkipTakesAnAd) {
    bootWith({{"A", 6}});
    tap("play");
    for (const int next : {2, 3, 4}) {
        tap("skip");
        awaitLevel(next);
    }
    tap("skip");
    // The three free skips went on levels 1 to 3. The fourth tap only offers the ad, and the level
    // isn't recorded until that has been watched.
    EXPECT_FALSE(recordOf("A4"));
    tap("watchToSkip");
    wait(4);
    if (canTap("closeAd")) tap("closeAd");
    awaitLevel(5);
    EXPECT_EQ(recordOf("A4")->collected, 0);
    // A skip paid for with an ad must not take the count below zero.
    EXPECT_EQ(prefs().getInt("skips"), 0);
}

TEST_F(CollectionPlay, TheMultiplyOfferHoldsThePrizeBackAndComesFromTheCounterAlone) {
    bootWith({{"A", 4}});
    offerEvery(2);
    const int before = coins();
    tap("play");
    solveLevel();
    awaitLevel(2);
    wait(3);
    EXPECT_EQ(coins() - before, prize);

    // Paid earlier in a feed: nothing is paid now, yet the solve counts and brings the offer.
    addSolvedRecord("A2", 7, false);
    solveLevel();
    wait(5);
    EXPECT_TRUE(sees("Keep 20"));
    EXPECT_EQ(coins() - before, prize);
    EXPECT_TRUE(recordOf("A2")->fromCollection);
    // The record rises from the 7 of the feed to the full 20 while the offer is still open, though
    // no coins have moved.
    EXPECT_EQ(recordOf("A2")->collected, prize);
    tap("keep");
    awaitLevel(3);
}

TEST_F(CollectionPlay, AnOfferOrRoomThatNeverEndedPaysTheLevelsPrizeOnceAtTheNextStart) {
    // Each case has a collection of its own, because the data folder is kept and a level solved in
    // an earlier case would already be paid.
    const struct {
        const char* collection;
        const char* lastTap; ///< Before the game closes.
    } cases[] = {{"A", nullptr}, {"B", "double"}, {"C", "keep"}};
    // Solves the first level of `collection` up to its offer, and tells the coins from before the solve.
    const auto reachTheOffer = [this](const char* collection) {
        bootWith({{collection, 2}});
        offerEvery(1);
        tap("play");
        wait(1);
        const int before = coins();
        solveLevel();
        until(fmt::format("Keep {}", prize));
        return before;
    };
    for (const auto& [collection, lastTap] : cases) {
        SCOPED_TRACE(lastTap ? lastTap : "nothing");
        const int before = reachTheOffer(collection);
        if (lastTap) tap(lastTap);
        wait(2);
        // The first restart pays the 20 that the offer held back. The second shows that it isn't
        // paid again.
        for (int run = 1; run <= 2; ++run) {
            boot();
            until([] { return CurrencyManager::Instance->inventoryReturned; });
            wait(1);
            EXPECT_EQ(coins(), before + prize) << "after restart " << run;
        }
    }

    // When the first restart's grant fails, or its answer is lost, the next one settles it, and pays it once.
    for (const auto& [collection, kind] :
         {std::pair{"D", online::Fault::Kind::Fail}, {"E", online::Fault::Kind::Drop}}) {
        SCOPED_TRACE(collection);
        const int before = reachTheOffer(collection);
        // The fault is set before the scene is built, so it meets the grant made at the start. It
        // strikes once, which leaves the next restart free to settle the prize.
        boot([kind] { onlineService().injectFault("addCurrency", {.kind = kind, .times = 1}); });
        wait(2);
        boot();
        until([] { return CurrencyManager::Instance->inventoryReturned; });
        wait(1);
        EXPECT_EQ(coins(), before + prize);
    }
}

TEST_F(CollectionPlay, LaidOutAtTheLastLevelTheNextSlotKeepsWhatItHeld) {
    bootWith({{"A", 2}});
    tap("play");
    solveLevel();
    awaitLevel(2);
    userLevel& next = LevelSlots::at(LevelSlots::Next);
    // A copy, so that comparing pointers tells it from the current level. There is no level after
    // 2, and laying out the page must then leave the slot alone and not fill it with a
    // placeholder.
    const auto held = std::make_shared<BackEnd::UGCLevel>(*page().currentLevel());
    LevelSlots::instance->build(LevelSlots::Next, held);
    const auto setting = next.levelsSetting;

    page().positionSwipeContent();
    EXPECT_EQ(next.level, held);
    EXPECT_EQ(next.levelsSetting, setting);
    EXPECT_NE(next.code, placeholderLevelCode());
    EXPECT_EQ(page().GetCurrentLevelIndex(), 2);
}

TEST_F(CollectionPlay, AStakeIsPlayedInTheClassicModeAndPlayGoesOnAfterwards) {
    bootWith({{"A", 2}, {"B", 2}});
    offerEvery(1);
    MovementScript& classic = *MovementScript::instance;
    tap("play");
    solveLevel();
    // The refused stake must not use up the offer: after the message is closed and the login is
    // back, the same button works.
    BackEnd::BackEndManager::instance->logedIn = false;
    tapWhenShown("triple");
    EXPECT_EQ(takeMessage(), "Unable to load the level, check your internet connection");
    BackEnd::BackEndManager::instance->logedIn = true;

    tap("triple");
    EXPECT_EQ(classic.prize, 3 * prize);
    EXPECT_FALSE(canTap("skip") || canTap("play"));
    classic.GoBackToCollectionMultiply();
    awaitLevel(2);

    solveLevel();
    reachBonus();
    tap("doubleOrNothing");
    EXPECT_TRUE(classic.prizeMode);
    // The bonus is (20 + 20) / 2 = 20: level 1 counts with its own prize, not with the 60 that
    // were at stake.
    EXPECT_EQ(classic.prize, prize);
    page().OnPrizeLost();
    classic.GoBackToCollection();
    awaitLevel(3);
    // A lost stake still leaves a record, with 0, which settles the bonus.
    EXPECT_EQ(recordOf("Collection_1")->collected, 0);
    offerEvery(0);
    solveLevel();
    awaitLevel(4);
}

class StakedRoom : public CollectionPlay {
protected:
    static MovementScript& classic() { return *MovementScript::instance; }

    void solveRoomUntil(std::string_view control) {
        classic().LevelScript->startSolver();
        until([&] { return canTap(control); }, 40);
    }

    void hitTheClosedExit() {
        const ClassicRoom& room = classic().LevelScript->room();
        const Vec2 ball = room.ballPosition();
        // The ball is pulled half a unit straight away from the exit, so on release it flies
        // directly at it, without the bounces that would open it.
        drag(onScreen(ball), onScreen(ball - 0.5f * normalized(room.exit().center() - ball)), 0.1f);
    }

    /// Finishes a collection and stakes its bonus, which is one level's prize. Returns the coins at that moment.
    int stakeTheBonus() {
        bootWith({{"A", 2}, {"B", 2}});
        tap("play");
        solveLevel();
        awaitLevel(2);
        solveLevel();
        reachBonus();
        tap("doubleOrNothing");
        // Lets the prize of the last level arrive, so that the returned coins hold all but the
        // staked bonus.
        wait(3);
        return coins();
    }
};

TEST_F(StakedRoom, EachSolvedRoomDoublesTheBonusAndClaimingPaysItInTheCollection) {
    const int before = stakeTheBonus();
    EXPECT_EQ(classic().RequestedBounce, 3);
    solveRoomUntil("doubleAgain");
    EXPECT_EQ(classic().prize, 2 * prize);
    tap("doubleAgain");
    EXPECT_EQ(classic().RequestedBounce, 5);
    solveRoomUntil("claimStake");
    tap("claimStake");
    awaitLevel(3);
    wait(3);
    // The stake of 20 becomes 40 after the first room and 80 after the second, and it is paid only
    // here.
    EXPECT_EQ(coins(), before + 4 * prize);
    EXPECT_EQ(prefs().getInt("totalBonusScore"), 7 * 4 * prize);
    // Also shows that a collection level can be played again after the classic rooms.
    solveLevel();
}

TEST_F(StakedRoom, AReviveLeftToRunOutLosesTheBonus) {
    const int before = stakeTheBonus();
    hitTheClosedExit();
    until("Second chance?");
    tapWhenShown("leaveStake");
    awaitLevel(3);
    wait(3);
    // The stake was never among the coins, so losing it takes nothing from them.
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(recordOf("Collection_1")->collected, 0);
    EXPECT_EQ(prefs().getInt("totalBonusScore"), 3 * prize);
}

TEST_F(StakedRoom, AMultiplyRoomCanBeRevivedAndThenPaysItsStake) {
    bootWith({{"A", 3}});
    offerEvery(1);
    tap("play");
    const int before = coins();
    solveLevel();
    tapWhenShown("double");
    hitTheClosedExit();
    until("NO, THANKS");
    tap("reviveMultiply");
    until([] { return !classic().multiplyLosePanel->isActive(); });
    // The lose panel and the ad must both be gone before the solver starts in the revived room.
    until([&] { return !canTap("closeAd"); });
    solveRoomUntil("claimMultiply");
    tap("claimMultiply");
    awaitLevel(2);
    wait(3);
    // The level's 20 were held back when the offer came, so the doubled 40 is all that is paid,
    // not 20 + 40.
    EXPECT_EQ(coins(), before + 2 * prize);
}

TEST_F(CollectionPlay, WithScrollingOffOnlyASolveMovesThePage) {
    bootWith({{"A", 3}});
    GameSettings::Instance->scrollEnabled = false;
    GameSettings::Instance->ApplySettings(false);
    tap("play");
    EXPECT_FALSE(canTap("lock"));
    swipe(1);
    swipe(1);
    // Neither swipe may move the page, not even to show the locked level 2 as it would with
    // scrolling on.
    EXPECT_EQ(page().GetCurrentLevelIndex(), 1);
    solveLevel();
    awaitLevel(2);
    EXPECT_TRUE(page().lockedIn);
}

} // namespace
} // namespace pinvale::test
