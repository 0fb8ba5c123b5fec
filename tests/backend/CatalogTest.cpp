/*
 * Runs the catalog against the test service: levels are published, copied or grouped, then
 * searched for again to see what was stored. Requests answer through callbacks, so each step is
 * followed by settle() before its result is read. The fixture keeps the last found levels in
 * `levels` and the last created item in `created`, which later steps of a test overwrite. Tests
 * that make copies, speedruns or collections first turn the player into a curator.
 */
#include "backend/OnlineGame.h"

#include "backend/UGCManager.h"
#include "userlevels/LevelCollection.h"

namespace pinvale::BackEnd {
namespace {

class CatalogTest : public OnlineGame {
protected:
    static UGCManager& catalog() { return *UGCManager::Instance; }

    void becomeCurator() { admin().setCurator(backend().playerAccountID); }

    /// The sizes of the pages of the player's own levels; a full stop follows the last.
    std::string pagesOf(int pageLength, int itemsCount) {
        std::string pages;
        levels->clear();
        catalog().SearchUGCItems(
            {SearchUGCItemsType::ByCreator, pageLength, itemsCount, backend().playerAccountID}, levels,
            [&](const UGCLevels& page, bool end) { pages += fmt::format("{}{}", page.size(), end ? "." : ","); }, fail);
        // The callback writes to the local string by reference, so the search has to finish before
        // this returns. Two pages of two and one levels read "2,1.".
        settle();
        return pages;
    }

    std::shared_ptr<UGCLevel> ownLevel(const std::string& code) {
        publish(code);
        // The search gives the newest level first, so a single result is the one just published.
        pagesOf(1, 1);
        return levels->at(0);
    }

    /// As the game finds them, with those of any index.
    std::vector<std::shared_ptr<LevelCollection>> collectionsNamed(const std::string& name) {
        const auto found = std::make_shared<std::vector<std::shared_ptr<LevelCollection>>>();
        // Stays switched on for the rest of the test.
        catalog().development = true;
        catalog().SearchCollections({}, {}, found);
        settle();
        std::erase_if(*found, [&](const auto& collection) { return collection->name != name; });
        return *found;
    }

    std::shared_ptr<UGCLevels> levels = std::make_shared<UGCLevels>();
    UGCManager::OnItem keep = [this](const online::Item& item) { created = item; };
    online::Item created;
};

TEST_F(CatalogTest, PagesUntilTheWantedCountOrTheLastLevel) {
    for (const char* code : {"a", "b", "c", "d", "e"}) publish(code);

    // The last page is cut to the wanted count: three levels in pages of two come as two and one.
    // A page length of 0 works as 1, and a count of 0 asks for every level.
    EXPECT_EQ(pagesOf(2, 3), "2,1.");
    EXPECT_EQ(pagesOf(0, 2), "1,1.");
    EXPECT_EQ(pagesOf(2, 0), "2,2,1.");
    // The last search found all five, newest first, so "e" leads and "a" ends the list.
    EXPECT_EQ(levels->at(0)->code + levels->at(4)->code, "ea");
}

TEST_F(CatalogTest, AnItemWithoutADescriptionIsPassedOver) {
    online::NewItem item{.contentType = "PlayerGeneratedLevel2", .title = {{"NEUTRAL", "PlayerGeneratedLevel"}}};
    item.displayProperties.creatorAccountID = backend().playerAccountID;
    publish("a");
    backend().DoCreateDraftItem(item, {}, fail, true);
    settle();
    // The item without a description is the newest and takes up the first page of one, which
    // therefore arrives empty but doesn't end the search; "a" follows on the second.
    EXPECT_EQ(pagesOf(1, 0), "0,1.");
}

TEST_F(CatalogTest, TheDailyLimitHoldsWhateverTheFeedFilters) {
    catalog().DailyPostLimit = 2;
    catalog().ModerationTime = 30;
    // These settings narrow what feeds show. The levels published below are fresh and not
    // featured, yet have to count towards the limit.
    catalog().featured = true;
    const auto verdict = [&] {
        // Tells a callback that did not run apart from a refusal, whose reason can be empty.
        std::string outcome = "no answer";
        catalog().CreateUGCAllowed([&] { outcome = "allowed"; }, [&](const std::string& reason) { outcome = reason; });
        settle();
        return outcome;
    };

    publish("a");
    EXPECT_EQ(verdict(), "allowed");
    publish("b");
    EXPECT_EQ(verdict(), "");
    onlineService().injectFault("searchItems", {});
    EXPECT_EQ(verdict(), "error");
    // The search still fails here, so a limit of 0 has to allow the level without relying on a
    // count.
    catalog().DailyPostLimit = 0;
    EXPECT_EQ(verdict(), "allowed");
}

TEST_F(CatalogTest, ASpeedrunCopyIsMadeOnceEvenOfAHostileCode) {
    becomeCurator();
    // Put into a filter as it stands, the quote would end the string and the words after it would
    // become a condition of their own. The copy could then not be found by its code.
    const auto level = ownLevel("x' or ContentType eq 'PlayerGeneratedLevel2");

    catalog().GetSpeedrunLevel(level, keep);
    settle();
    EXPECT_EQ(takeMessage(), "added!");
    EXPECT_EQ(created.displayProperties.category, -1000);
    // The copy names its source by item ID in levelObjects.
    EXPECT_EQ(created.displayProperties.levelObjects, level->itemID);

    // Emptying the ID shows that the second call really delivers an item: it must be the first
    // copy again, this time without the "added!" message.
    const std::string copyID = std::exchange(created.id, "");
    catalog().GetSpeedrunLevel(level, keep);
    settle();
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(created.id, copyID);
}

TEST_F(CatalogTest, PrizeCopiesAreNumberedAndModerated) {
    becomeCurator();
    const auto level = ownLevel("plain");
    // An empty code keeps the level's own; the second copy below replaces it with "edited".
    catalog().CreateLevelWithPrize(level, 40, "", keep, fail);
    settle();
    const double number = created.displayProperties.category;
    EXPECT_EQ(online::neutralText(created.description), "plain");

    catalog().WaitForModeration = 1;
    catalog().CreateLevelWithPrize(level, 70, "edited", keep, fail);
    settle();
    // Each prize copy takes the number after the previous one.
    EXPECT_EQ(created.displayProperties.category, number + 1);
    EXPECT_EQ(created.moderation, online::ModerationStatus::Awaiting);
    EXPECT_EQ(online::neutralText(created.description), "edited");
    EXPECT_EQ(level->displayProperty.prize, 70);
}

TEST_F(CatalogTest, SpeedrunsAndTheLevelOfTheDayAreFoundAgain) {
    becomeCurator();
    catalog().CreateDraftDailySpeedrunItem({"a", "b"}, "thumb", {"Ann", "Ben"}, true, {}, fail, "", 3);
    catalog().CreateDraftNormalSpeedrunItem({"c", "d"}, "Last", "", 100, 7, {"Ann"}, true, {}, fail, 3);
    catalog().CreateDraftLevelOfTheDay(*ownLevel("today"), {}, fail);
    settle();

    const auto daily = std::make_shared<UGCSpeedrun>();
    const auto runs = std::make_shared<std::vector<std::shared_ptr<UGCSpeedrun>>>();
    const auto level = std::make_shared<UGCLevel>();
    catalog().SearchSpeedrun(daily, {}, {});
    catalog().SearchNormalSpeedruns(runs, {}, {});
    catalog().SearchLevelOfTheDay(level, {}, {});
    settle();
    // Level IDs are stored joined by spaces and creator names by asterisks.
    EXPECT_EQ(daily->levelIDs + "|" + daily->displayProperty.levelObjects, "a b|Ann*Ben");
    // Stops the test here when nothing was found, since back() on an empty list is undefined.
    ASSERT_FALSE(runs->empty());
    EXPECT_THAT(runs->back()->levelIDsList, ElementsAre("c", "d"));
    EXPECT_EQ(level->code, "today");

    bool gaveUp = false;
    onlineService().injectFault("searchItems", {});
    catalog().SearchSpeedrun(daily, {}, [&] { gaveUp = true; });
    settle();
    EXPECT_TRUE(gaveUp);
    EXPECT_EQ(takeMessage(), "Somthing went wrong");
}

TEST_F(CatalogTest, UpdatingACollectionTwiceLeavesOneWithItsThumbnail) {
    becomeCurator();
    const auto source = ownLevel("code");
    catalog().CreateDraftCollectionLevel(*source, {}, fail, 9000, 0, 0, "one", 10, "");
    // Gives the second level a version above what the game can show, so its code comes back as the
    // placeholder.
    source->displayProperty.version = 99;
    // 9000.5 puts this level after the first and still inside the collection's range of 9000 to
    // 9001.
    catalog().CreateDraftCollectionLevel(*source, {}, fail, 9000.5, 0, 0, "two", 20.9, "");
    catalog().CreateCollection(true, {}, fail, "Mine", 3, 9000, 9001, 5);

    const auto collection = collectionsNamed("Mine").at(0);
    catalog().SearchCollectionLevels(
        9000, 9001, [&](const UGCLevels& found) { collection->levels = found; }, fail);
    settle();
    EXPECT_EQ(collection->levels.at(0)->code, "code");
    EXPECT_EQ(collection->levels.at(1)->code, catalog().placeholderCode);

    collection->thumbnailCode = "thumb";
    for (int update = 0; update < 2; ++update) {
        catalog().UpdateCollection(collection, 3);
        settle();
        // Prizes of 10 and 20.9 are announced as 30, with the fraction dropped.
        EXPECT_EQ(takeMessage(), "Collection Updated 2levels, prize: 30");
    }
    const auto found = collectionsNamed("Mine");
    // A single match shows that the updates left no duplicate behind; the checks below index into
    // it.
    ASSERT_EQ(found.size(), 1);
    EXPECT_THAT(found[0]->levelIds, ElementsAre("one", "two"));
    EXPECT_EQ(found[0]->thumbnailCode, "thumb");
}

} // namespace
} // namespace pinvale::BackEnd
