/*
 * Checks how progress, bonus and the current collection follow from the records of solved levels.
 * The fixture replaces the game's chain of collections with three of its own, and tests add
 * records and ask the sequence again. The records are the shared state: a level counts by its own
 * id, and a whole collection can be marked complete by an id made from its start index.
 */
#include "backend/SolvedLevelsManager.h"
#include "support/PlayTest.h"
#include "userlevels/CollectionUI.h"
#include "userlevels/LevelCollection.h"

namespace pinvale::test {
namespace {

class CollectionsTest : public PlayTest {
protected:
    /// The chain: one with its levels, one known by its ids, and an empty one.
    CollectionsTest() {
        // The game has to run before its sequence can be given the chain. The three collections
        // already exist here, since members are initialized before the constructor's body runs.
        boot();
        for (const char* id : {"a1", "a2", "a3"}) {
            loaded->levels.push_back(std::make_shared<BackEnd::UGCLevel>());
            loaded->levels.back()->displayProperty = {.levelObjects = id, .prize = 15};
        }
        listed->levelIds = {"b1", "b2"};
        listed->startIndex = 16;
        empty->startIndex = 18.5;
        sequence().levelCollections = {loaded, listed, empty};
    }

    static void record(std::string id, int coins = 0) {
        const auto solved = std::make_shared<BackEnd::SolvedFileData>();
        solved->itemID = std::move(id);
        solved->collected = coins;
        BackEnd::SolvedLevelsManager::instance->AddSolvedData(solved);
    }

    const std::shared_ptr<LevelCollection> loaded = std::make_shared<LevelCollection>();
    const std::shared_ptr<LevelCollection> listed = std::make_shared<LevelCollection>();
    const std::shared_ptr<LevelCollection> empty = std::make_shared<LevelCollection>();
};

// a2 has index 1, so progress is 1 and the next level is 2. The bonus is half the coins of the
// current collection: 15 / 2 = 7.5 now and 3 * 15 / 2 = 22.5 at most, without the 7 from b2. The
// third collection starts at 3 + 2 = 5.
TEST_F(CollectionsTest, ProgressAndBonusComeFromTheSolvedRecords) {
    record("a1", 15);
    record("a2");
    record("b2", 7);
    EXPECT_EQ(sequence().GetCollectionProgressLevels(*loaded), 1);
    EXPECT_EQ(sequence().GetCurrentLevelIndex(*loaded), 2);
    EXPECT_EQ(sequence().GetCollectionProgressCoins(*listed), 7);
    EXPECT_EQ(sequence().GetCurrentBonus(), 7.5f);
    EXPECT_EQ(sequence().GetMaxBonus(), 22.5f);
    EXPECT_EQ(sequence().GetCollectionFirstLevelIndex(2), 5);
}

TEST_F(CollectionsTest, TheCardShowsTheFirstThatIsNotComplete) {
    int expected = 0;
    // Solving the last level, a3, completes the first collection even with a1 and a2 unsolved. The
    // other two are completed by their own records.
    for (const char* completing : {"a3", "Collection_16", "Collection_18.5"}) {
        sequence().setCurrentCollection();
        EXPECT_EQ(sequence().collectionUI->collectionIndex, expected);
        EXPECT_EQ(sequence().GetCurrentCollectionIndex(), expected++);
        record(completing);
    }
    // With nothing left to complete, the stored choice stays at 2 while the current index falls
    // back to 0.
    sequence().setCurrentCollection();
    EXPECT_EQ(prefs().getInt("currentCollection"), 2);
    EXPECT_EQ(sequence().GetCurrentCollectionIndex(), 0);
}

TEST_F(CollectionsTest, TheChainHasEnds) {
    sequence().ChangeCollection(-1, true);
    EXPECT_EQ(sequence().GetCurrentCollection(), loaded);
    // From index 0 this reaches the last collection, and the further step must stay there.
    sequence().ChangeCollection(2, true);
    sequence().ChangeCollection(1, true);
    EXPECT_EQ(sequence().GetCurrentCollection(), empty);
    EXPECT_FALSE(sequence().GetNextCollection());
    EXPECT_FALSE(sequence().nextCollectionButton->isActive());

    // Without collections there is no index to use, so the answers are null and 0.
    sequence().levelCollections.clear();
    EXPECT_FALSE(sequence().GetCurrentCollection());
    EXPECT_EQ(sequence().GetMaxBonus(), 0);
}

} // namespace
} // namespace pinvale::test
