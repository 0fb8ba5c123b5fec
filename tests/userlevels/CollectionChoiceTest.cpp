/*
 * Follows the ways from the start screen to a level of a collection: the card, the rows of the
 * online collections, the collection and level grids, and the speedrun grid. The fixture finds
 * rows and tiles in the live scene by name, and the tests either tap them at their place on the
 * screen or call playCollection() on them. Collections given to bootWith() replace the chain in
 * memory, while those given to bootWithOnline() go through the service's catalog and are fetched
 * after a second boot. Fetches take time, so the tests wait for a page, a grid or a message before
 * they look at the result.
 */
#include "backend/BackEndManager.h"
#include "competitions/leaderboardsManager.h"
#include "shell/GameStateManager.h"
#include "userlevels/CollectionGame.h"
#include "userlevels/CollectionUI.h"
#include "userlevels/GridTile.h"
#include "userlevels/UserLevelScript.h"
#include "userlevels/UserLevelScript2.h"
#include "userlevels/levelViewCreator.h"
#include "userlevels/levelViewCreator2.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale::test {
namespace {

class CollectionChoice : public CollectionGame {
protected:
    static levelViewCreator& collectionGrid() { return *levelViewCreator::instance; }
    static levelViewCreator2& levelGrid() { return *levelViewCreator2::instance; }
    static auto levelTiles() { return levelGrid().swipeTransform->allBelow<UserLevelScript2>(); }

    /// The row or tile of a collection.
    static Ref<collectionUIElement> entryOf(Ref<Object> parent, std::string_view name) {
        for (const auto& entry : parent->allBelow<collectionUIElement>()) {
            if (entry->collection->name == name) return entry;
        }
        return {};
    }
    static auto rowOf(std::string_view name) { return entryOf(collectionsManager::Instance->collectionParent, name); }
    static auto tileOf(std::string_view name) { return entryOf(collectionGrid().swipeTransform, name); }

    // A real pointer tap at the tile's present place, so a tile that has scrolled out of view
    // can't be reached this way. playCollection() has no such limit.
    void tapTile(Ref<Component> tile) { tap(onScreen(tile->object()->position())); }
    void awaitGrid(const MiniatureGrid& grid) {
        until([&] { return grid.isOpen() && !grid.loadingAnimation->isActive(); });
        frames();
    }
};

TEST(LevelCollectionRecord, AnUnreadableNumberIsZero) {
    const auto read = [](std::string_view description) {
        const auto collection = LevelCollection::fromCatalog({}, description);
        return std::tuple(collection.levelCount(), collection.totalPrize, collection.difficulty, collection.category);
    };
    EXPECT_EQ(read("a,b,c|150|2|1"), std::tuple(3, 150, 2, 1));
    // A field that is no number gives 0 without spoiling those after it: "Roll" and "x" become 0,
    // and the 3 behind them is still read. "Rock" counts as a list of one level.
    EXPECT_EQ(read("Rock|Roll|x|3"), std::tuple(1, 0, 0, 3));
    EXPECT_EQ(read(""), std::tuple(1, 0, 0, 0));
}

// The plans are created as Apart, Far, Near, yet the chain ends in Near (1999) and Far (2000): it
// follows the index and not the order of creation.
TEST_F(CollectionChoice, OnlineCollectionsGetRowsAndTheLowOnesJoinTheChain) {
    bootWithOnline({{"Apart", 1, 2999}, {"Far", 2, 2000}, {"Near", 1, 1999}});
    const auto& chain = sequence().levelCollections;
    EXPECT_EQ(chain.back()->name, "Far");
    EXPECT_EQ(chain[chain.size() - 2]->name, "Near");
    // bootWithOnline() gives a collection the range from index * 100 to 50 above it, here 2999 *
    // 100 = 299900 to 299950.
    EXPECT_EQ(rowOf("Apart")->dificultyText->text, "299900 - 299950 | 2999");

    // The card fetches its own levels, and the play screen those that follow.
    sequence().ChangeCollection(std::ssize(chain) - 2, true);
    tap("play");
    until([] { return page().onSwipePage; });
    wait(0.2f);
    swipe(1);
    // makeLevel() stores the id in levelObjects as well, so this names the level that was fetched.
    // Near has a single level, so one swipe must cross into Far.
    EXPECT_EQ(page().currentLevel()->displayProperty.levelObjects, "Far1");
    EXPECT_EQ(sequence().GetCurrentCollection()->name, "Far");
}

TEST_F(CollectionChoice, ATapDuringAnotherFetchDoesNotStealTheCompletion) {
    bootWithOnline({{"First", 1, 2998}, {"Second", 2, 2999}});
    const auto onCard = sequence().collectionUI->levelCollection;
    tap("collections");
    rowOf("First")->playCollection();
    // This comes while First is still being fetched. The first request wins, and both the level
    // shown and the later completion must belong to it.
    rowOf("Second")->playCollection();
    until("Level 1");
    EXPECT_EQ(sequence().GetCurrentCollection()->name, "First");
    solveLevel();
    EXPECT_EQ(page().collectionCompletedNameText->text, "First");

    page().goHome();
    EXPECT_TRUE(rowOf("First")->isLive());
    EXPECT_EQ(rowOf("First")->backgroundImage->color, collectionsManager::Instance->collectionSolvedColor);
    // Playing from a row only borrows the page: at home the current collection is again the one on
    // the card, noted before any row was played.
    EXPECT_EQ(sequence().GetCurrentCollection(), onCard);
}

// The order matters: the update stores the prize of both levels, 2 * 20 = 40, and only then is one
// level deleted. After the restart the row therefore still tells 40, although one level is left.
TEST_F(CollectionChoice, OnlyACuratorSeesTheToolsAndTheyWork) {
    bootWithOnline({{"Own", 2, 2999}});
    tap("collections");
    rowOf("Own")->playCollection();
    tapWhenShown("updateCollection");
    takeMessage();
    tap("deleteCollectionLevel");
    EXPECT_EQ(takeMessage(), "Deleted!");

    // playerId() asks for the account that is signed in, so it has to run before the restart.
    admin().setCurator(playerId(), false);
    boot();
    wait(3);
    tap("collections");
    EXPECT_EQ(rowOf("Own")->collection->totalPrize, 2 * prize);
    EXPECT_FALSE(rowOf("Own")->deleteBtn->isLive());
    rowOf("Own")->playCollection();
    until("Level 1");
    EXPECT_EQ(rowOf("Own")->collection->levelCount(), 1);
    EXPECT_FALSE(canTap("updateCollection") || canTap("deleteCollectionLevel"));
}

TEST_F(CollectionChoice, EveryGridsMiniatureIsAtAThirdOfTenAndThreeUnitsNearerThanItsTile) {
    boot();
    for (const MiniatureGrid* grid : std::initializer_list<const MiniatureGrid*>{&collectionGrid(), &levelGrid(),
                                                                                 speedrunViewCreator::instance.get()}) {
        // An instance under the scene's root shows what the prefab itself holds, without opening
        // the grid. The values are local, so the parent has no part in them.
        const Ref<Object> tile = instantiate(grid->userLevelPrefab, scene().root());
        const Ref<Object> miniature = tile->find("miniature");
        EXPECT_EQ(miniature->localScale(), Vec3(0.3f)) << tile->name;
        EXPECT_EQ(miniature->localPosition().z, -3) << tile->name;
        tile->destroy();
    }
}

TEST_F(CollectionChoice, TheCardEntersTheCollectionsAsSoonAsItsFetchStarts) {
    bootWithOnline({{"Empty", 0, 1999}});
    for (const auto& collection : sequence().levelCollections) {
        if (collection->name == "Empty") sequence().collectionUI->SetLevelCollection(collection);
    }
    tap("play");
    // Read before takeMessage() waits for the fetch's outcome: the state changes even for a
    // collection that turns out to have no levels.
    EXPECT_EQ(GameStateManager::Instance->gameStateString, "collections");
    EXPECT_EQ(takeMessage(), "no levels");
    EXPECT_FALSE(page().onSwipePage);
}

TEST_F(CollectionChoice, TheGridStaysWhenATileBringsNoLevels) {
    bootWithOnline({{"Empty", 0, 1999}, {"Full", 1, 2000}}, GameSettings::CollectionGrid);
    tap("play");
    awaitGrid(collectionGrid());
    tileOf("Empty")->playCollection();
    EXPECT_EQ(takeMessage(), "no levels");

    failServiceCalls(1);
    tileOf("Full")->playCollection();
    EXPECT_EQ(takeMessage(), "Levels not found, check your internet connection");
    EXPECT_TRUE(collectionGrid().isOpen());

    failServiceCalls(0);
    tileOf("Full")->playCollection();
    // Full is already being fetched, so this tap must be ignored. Otherwise its "no levels" box
    // would come up and Full would not be the current collection.
    tileOf("Empty")->playCollection();
    until([] { return page().onSwipePage; });
    EXPECT_EQ(sequence().GetCurrentCollection()->name, "Full");
    tap("home");
    EXPECT_TRUE(collectionGrid().isOpen());
    tap("back");
    EXPECT_TRUE(canTap("play"));
}

TEST_F(CollectionChoice, FromTheGridsToALevelAndBack) {
    bootWith({{"A", 2}, {"B", 2}, {"C", 2}, {"D", 2}, {"E", 3}}, GameSettings::LevelGrid);
    tap("play");
    awaitGrid(collectionGrid());

    // The tile stays under the finger, and yet the release is no tap.
    drag({150, 800}, {150, 200});
    wait(2);
    EXPECT_FALSE(levelGrid().isOpen());
    EXPECT_NEAR(tileOf("E")->object()->position().y, -0.25f * 2 * 5.4f * 0.545f, 0.01f);
    // A to D hold 4 * 2 = 8 levels, so E's three are numbered 9 to 11.
    EXPECT_TRUE(sees("(9-11)"));

    tapTile(tileOf("E"));
    awaitGrid(levelGrid());
    // Nothing in E is solved yet, so its second level is locked and a tap on it must open nothing.
    // The first tile then opens Level 9.
    tapTile(levelTiles()[1]);
    EXPECT_FALSE(page().onSwipePage);
    tapTile(levelTiles()[0]);
    EXPECT_TRUE(sees("Level 9"));
    solveLevel();
    tap("home");

    EXPECT_TRUE(levelTiles()[0]->checkmarkObject->isLive());
    EXPECT_FALSE(levelTiles()[1]->lockObject->isLive());
    // A solve unlocks just the level after it: 10 is open now, and 11 still waits for 10.
    EXPECT_TRUE(levelTiles()[2]->lockObject->isLive());
    EXPECT_TRUE(sees("1/3"));
    tap("back");
    // One solved level of three does not complete E, so none of the five collections counts as
    // done.
    EXPECT_TRUE(sees("0/5"));
}

TEST_F(CollectionChoice, ALevelGridHoldsOnlyTheCollectionLastOpened) {
    bootWith({{"Long", 30}, {"Short", 3}}, GameSettings::LevelGrid);
    const auto collections = sequence().levelCollections;
    levelGrid().OpenLevelView(collections[0], 0);
    frames(4);
    // Four frames into a collection of 30 levels only a few tiles exist, so the grid is still
    // filling when the next collection is opened. What remains of the first must not be added to
    // the second.
    EXPECT_LE(levelTiles().size(), 5);
    levelGrid().OpenLevelView(collections[1], 1);
    wait(1);
    ASSERT_EQ(levelTiles().size(), 3);
    // Long takes the numbers 1 to 30, so Short begins at 31.
    EXPECT_EQ(levelTiles()[0]->levelUIPart->levelNameText->text, "31");

    // Leaves the grid loading for one collection while another opens. awaitGrid() returns only if
    // that opening also ends the loading animation.
    levelGrid().ActivateLoadingAnimation(*collections[0]);
    levelGrid().OpenLevelView(collections[1], 1);
    awaitGrid(levelGrid());
    EXPECT_EQ(levelTiles().size(), 3);
}

TEST_F(CollectionChoice, AGridWithoutTilesOpensAndCloses) {
    bootWith({}, GameSettings::CollectionGrid);
    tap("play");
    drag({270, 700}, {270, 300});
    EXPECT_TRUE(sees("0/0"));
    // Zero of zero must not be divided: a NaN would compare unequal to 0 and fail here.
    EXPECT_EQ(collectionGrid().progressFill->fillAmount, 0);
    tap("back");
    EXPECT_TRUE(canTap("play"));
}

TEST_F(CollectionChoice, TheSpeedrunGridTellsATapFromADrag) {
    bootWithOnline({});
    BackEnd::UGCManager& catalog = *BackEnd::UGCManager::Instance;
    catalog.CreateDraftDailySpeedrunItem({"a", "b"}, easyCode(), {"Ann", "Bo"}, true, {}, fail, "Today", 3);
    catalog.CreateDraftNormalSpeedrunItem({"a", "b", "c"}, "Dash", easyCode(), 0, 77, {}, true, {}, fail, 3);
    wait(1);

    failServiceCalls(1);
    tap("speedrun");
    EXPECT_EQ(takeMessage(), "Somthing went wrong");
    failServiceCalls(0);
    tap("speedrun");
    const speedrunViewCreator& grid = *speedrunViewCreator::instance;
    awaitGrid(grid);
    EXPECT_TRUE(sees("Daily Speedrun"));
    EXPECT_TRUE(sees("3 LEVELS"));

    const auto scores = grid.swipeTransform->getBelow<SpeedrunUIPart>()->scoresButton->object();
    const Vec2 start = onScreen(scores->position());
    press(start);
    // The finger goes down and up on the scores button but moves 20 units in between, which makes
    // it a drag, so no leaderboard may be chosen.
    moveTo(start - Vec2(0, 20));
    frames(8);
    release();
    EXPECT_EQ(leaderboardsManager::instance->speedrunLeaderboardID, "");
    // The position is asked for anew, since the drag may have scrolled the grid. The 77 is what
    // the "Dash" run was created with.
    tap(onScreen(scores->position()));
    EXPECT_EQ(leaderboardsManager::instance->speedrunLeaderboardID, "77");
}

} // namespace
} // namespace pinvale::test
