/*
 * Plays the pages for players that open from the feed: a creator's profile, the player's own, and
 * the search by nickname with its history. A profile shows its header and then glides to its first
 * level, so tests let it settle before they ask for the level in view. A tab without levels gives
 * way to another, and a test therefore gives a player just the data that the expected tab needs.
 * What has to last is checked by starting the game again.
 */
#include "backend/SolvedLevelsManager.h"
#include "backend/UGCManager.h"
#include "economy/CurrencyManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ListFile.h"
#include "service/Server.h"
#include "userlevels/FeedTest.h"
#include "userlevels/ProfileHeader.h"
#include "userlevels/quickSearchUI.h"
#include "userlevels/searchManager.h"

namespace pinvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds the ways into a profile and the making of a level by hand to the feed's fixture, which
// starts the game and provides Maya.
class ProfileTest : public FeedTest {
protected:
    static ProfileHeader& header() { return *feed().accountHeader; }

    void searchFor(const std::string& name) {
        // The search is opened from the feed, so a profile that is still open is left first. This
        // lets a test look up one player after another.
        if (header().isLive()) tap("back");
        tap("search");
        type(name);
        tap("findPlayer");
        settleOnProfile();
    }

    static std::vector<std::string> historyRows() {
        std::vector<std::string> names;
        // Reads the rows in their order under the parent, which also works while the search page
        // is closed, as after a restart.
        for (const auto& row : searchManager::instance->quickSearchUIParent->allBelow<quickSearchUI>()) {
            names.push_back(row->nicknameText->text);
        }
        return names;
    }

    void shootAtTheExit(const Object& redWall) { shoot(angleOf(redWall.position() - launcher().StartPosition)); }

    /// Puts a peg in a new level, solves it and publishes it.
    void publishFromThePlusButton() {
        // Set ahead, so that the agreement does not hold up the publishing.
        prefs().setFlag("agreePublishing", true);
        tap("newLevel");
        tap("catalogButton");
        wait(0.4f);
        if (!canTap("addPeg")) tap("nextPage");
        for (const char* control : {"addPeg", "deselect", "testPlay"}) tapWhenShown(control);
        // The level has to be solved in its test play before it can be posted, so the shot comes
        // first and the next step waits for the button.
        shootAtTheExit(*levelCreator::instance->realRedWall);
        tapWhenShown("postButton");
        until("Level successfully published");
        takeMessage();
    }
};

TEST_F(ProfileTest, ACreatorsProfileShowsTheirFiguresAndLevelsAndLeadsBack) {
    publishLevels(3);
    maya->setData({{"stars", "200"}, {"crownCount", "4"}, {"creatorPoints", "12.5"}});
    admin().setPlayerKey(maya->id, "verificationText", "Staff");
    admin().setPlayerKey(maya->id, "verificationColor", "120");
    openFeed();
    swipe();

    tap("myAccount"); // Has no follow button, which must come back for the next profile.
    settleOnProfile();
    EXPECT_TRUE(canTap("editNickname") && !canTap("follow"));
    tap("back");

    tap("creator");
    wait(0.3f);
    EXPECT_TRUE(sees("Staff"));
    EXPECT_EQ(header().accountVerificationText->color, (Color{0, 1, 0, 1}));
    // Joined, the texts read 200 stars, 4 crowns and 0 for creator points of 12.5.
    EXPECT_EQ(header().starsText->text + header().crownText->text + header().creatorPointsText->text, "20040");
    const auto pictureOf = [](Ref<Object> throne) { return throne->getBelow<Sprite>()->picture; };
    EXPECT_EQ(pictureOf(header().details->find("throne")), pictureOf(CurrencyManager::Instance->thrones[2]));
    settleOnProfile();
    EXPECT_EQ(levelInView(), 1);
    EXPECT_TRUE(canTap("likedTab") && canTap("lock") && !canTap("creator"));

    // Goes back from the first level to the header, which holds the follow button.
    swipe(-0.3f);
    const auto waiting = [] { return header().followWaiting->isLive() && !header().followButton->interactable; };
    // The delay keeps the answer away long enough to see the wait, during which the button cannot
    // be pressed a second time.
    onlineService().injectFault("addFollowById", {.kind = online::Fault::Kind::Delay, .times = 1, .frames = 20});
    tap("follow");
    EXPECT_TRUE(waiting()) << "a follow on its way shows its wait";
    until([] { return header().followText->text == "unfollow"; });
    EXPECT_FALSE(waiting());
    onlineService().injectFault("removeFollow", {.times = 1});
    tap("follow");
    frames(5);
    EXPECT_FALSE(waiting()) << "a failure leaves the button to press again";
    EXPECT_EQ(header().followText->text, "unfollow");
    tap("follow");
    frames(5);
    EXPECT_EQ(header().followText->text, "+follow");
    tap("back");
    // The feed returns to the level at which it was left, whatever the profile showed last.
    EXPECT_EQ(levelInView(), 2);
    EXPECT_TRUE(canTap("myAccount"));
}

TEST_F(ProfileTest, FailuresLeaveNoWaitPanelAndNoOtherPlayersFigures) {
    publishLevels(1);
    maya->setData({{"stars", "777"}});
    newMaker("Noor");
    openFeed();

    failOnce("getAccountById");
    tap("creator");
    EXPECT_EQ(takeMessage(), "something went wrong");
    feed().setAccountPageUserByID("");
    EXPECT_EQ(takeMessage(), "something went wrong");
    EXPECT_FALSE(feed().waitPanel->isActive());

    tap("creator");
    until("777");
    // Maya's 777 stars are on the header when Noor's data fails to come. Noor's name may show, but
    // not the figures of the player before.
    failOnce("getPlayerData");
    searchFor("Noor");
    EXPECT_EQ(takeMessage(), "something went wrong");
    EXPECT_TRUE(sees("Noor"));
    EXPECT_FALSE(sees("777"));
}

TEST_F(ProfileTest, EmptyTabsFallBackOnEachOtherAndThenSaySo) {
    const std::string itemID = publish(codeOf(5));
    openFeed();
    // Each case pairs a player's stored data with the level that the profile then shows, -1 for
    // none. A damaged code or an unknown id counts as no level, an id leads to the published level
    // 5, and a code alone is enough for level 6.
    const std::vector<std::pair<online::TextMap, int>> cases{
        {{}, -1},
        {{{"LastLevelPlayed", ""}, {"LastLevelPlayedID", ""}}, -1},
        {{{"LastLevelPlayed", "damaged"}}, -1},
        {{{"LastLevelPlayedID", "no-such-item"}}, -1},
        {{{"LastLevelPlayedID", itemID}}, 5},
        {{{"LastLevelPlayed", codeOf(6)}}, 6},
    };
    for (int number = 0; const auto& [data, expected] : cases) {
        // Every case gets a new player, so that no data carries over from the one before. The
        // player's only level cannot be played, which forces the profile to look further.
        Maker player = newMaker(fmt::format("Player{}", ++number));
        publish("damaged", 0, &player);
        if (!data.empty()) player.setData(data);
        searchFor(player.name);
        EXPECT_EQ(levelInView(), expected) << number;
        EXPECT_EQ(sees("No levels here yet"), expected < 0) << number;
        EXPECT_TRUE(feed().mayChangeList()) << number;
    }

    // A level that is only a code can be kept.
    tap("saveLevel");
    EXPECT_THAT(levelCreator::instance->levelCodes, testing::Contains(codeOf(6)));
    // Once kept, the level is not offered for saving again, and without an item id there is
    // nothing to like.
    EXPECT_FALSE(canTap("saveLevel") || canTap("like"));
}

TEST_F(ProfileTest, ALevelIsRecordedAsLastPlayedOnceThePlayerHasStayedWithIt) {
    const std::string itemID = publish(codeOf(9));
    nameThePlayer("Pat");
    openFeed();
    const auto writesAfterAPress = [&](float pause) {
        wait(pause);
        const int before = onlineService().callCount("updatePlayerData");
        tap(onScreen(launcher().StartPosition));
        return onlineService().callCount("updatePlayerData") - before;
    };
    // The six seconds before the first press do not count. The press two seconds after it comes
    // too early, the next one writes the record, and the last finds the level already recorded.
    EXPECT_EQ(writesAfterAPress(6), 0);
    EXPECT_EQ(writesAfterAPress(2), 0);
    EXPECT_EQ(writesAfterAPress(6), 1);
    EXPECT_EQ(writesAfterAPress(6), 0);

    tap("myAccount");
    settleOnProfile();
    EXPECT_EQ(feed().currentSearchType(), SearchTypes::LastPlayed);
    EXPECT_EQ(feed().currentLevel()->itemID, itemID);
}

TEST_F(ProfileTest, OwnLevelsCanBeDeletedDownToNoneUnlessTheDailySpeedrunHasThem) {
    nameThePlayer("Pat");
    publishLevels(1);
    std::vector<std::string> own;
    for (const int bounces : {3, 2}) {
        // The player's own game creates these, so they belong to Pat. The wait lets each id arrive
        // before the next level is made, so `own` begins with the id of level 3, the older one.
        BackEnd::UGCManager::Instance->CreateDraftItem(
            codeOf(bounces), true, [&](const online::Item& item) { own.push_back(item.id); }, {}, "", "", "");
        wait(1);
    }
    const auto deleteLevel = [&] {
        tap("deleteLevel");
        tap("confirmDelete");
        return takeMessage();
    };
    // The speedrun names level 3 by its id. The profile starts with the newer level 2, so one
    // swipe leads to the level that may not be deleted.
    maya->publish("Speedrun", "Speedrun", "other " + own.at(0));
    openFeed();
    tap("myAccount");
    settleOnProfile();
    swipe();
    EXPECT_EQ(deleteLevel(), "You can't delete this level Today because it's featured in daily speedrun");
    tap("keepLevel");

    // The older speedrun still names the level, but only the latest one decides.
    maya->publish("Speedrun", "Speedrun", "other");
    EXPECT_EQ(deleteLevel(), "You deleted your level");
    EXPECT_EQ(levelInView(), 2);
    EXPECT_EQ(deleteLevel(), "You deleted your level");
    EXPECT_EQ(levelInView(), -1);
    EXPECT_TRUE(sees("No levels here yet"));

    tap("back");
    EXPECT_EQ(levelInView(), 1);
}

TEST_F(ProfileTest, ALevelJustPublishedLeadsTheOwnProfileUntilTheServiceListsIt) {
    nameThePlayer("Pat");
    publishLevels(1);
    BackEnd::UGCManager::Instance->ModerationTime = 1;
    advanceClock(120);
    openFeed();
    publishFromThePlusButton();
    settleOnProfile();
    // The service does not list the level yet, so the profile leads with the game's own entry for
    // it.
    ASSERT_EQ(feed().currentLevel()->itemID, swipePageLogic::unlistedItemID);
    EXPECT_FALSE(feed().waitPanel->isActive());

    // Every such level shares its id, so a solve is not recorded under it.
    feed().OnLevelSolved();
    EXPECT_THAT(BackEnd::SolvedLevelsManager::instance->solvedLevelsTemporary, IsEmpty());

    // Once the service lists the level, the game's own entry has to go, or the level would appear
    // twice. The swipe confirms that just one is left.
    advanceClock(120);
    tap("reload");
    settleOnProfile();
    EXPECT_EQ(feed().currentLevel()->itemID, maya->itemsOf("PlayerGeneratedLevel2").at(0).id);
    EXPECT_THAT(feed().myRecentlyCreatedLevels, IsEmpty());
    swipe();
    EXPECT_EQ(takeMessage(), "no more levels to load");
}

TEST_F(ProfileTest, OnASharedServerOnePlayerPublishesAndAnotherSolvesLikesAndFollows) {
    // Local to the test, while the game belongs to the fixture and lives longer. The game is
    // therefore quit at the end, before the server goes.
    const service::Server server({.database = folder / "shared.db"}, calendar());
    options.engine.serverUrl = server.url();
    const auto playAs = [&](const std::string& name) {
        quit();
        // A folder for each name keeps the players apart, and returning under the same name
        // continues with the same player.
        options.engine.dataFolder = folder / name;
        restart();
        nameThePlayer(name);
    };
    Maker observer(service::connectRemote(server.url()), BackEnd::BackEndManager::instance->titleId, "Observer");
    publish(codeOf(7), 0, &observer);

    playAs("Ada");
    openFeed();
    publishFromThePlusButton();

    playAs("Ben");
    openFeed();
    EXPECT_TRUE(sees("Ada"));
    tap("like");
    shootAtTheExit(*card().redWall);
    until("Solved");
    tap("creator");
    settleOnProfile();
    EXPECT_TRUE(card().solvedBadgeCollections->isLive());
    swipe(-0.3f);
    tap("follow");
    until("unfollow");

    // The like and the follow must outlast a restart, and the observer confirms that the server
    // counted one like.
    playAs("Ben");
    openFeed();
    wait(1);
    EXPECT_EQ(card().likeButton->icon->color, feed().likedColor);
    EXPECT_EQ(observer.itemsOf("PlayerGeneratedLevel2").at(0).ratingCount, 1);
    tap("creator");
    until("unfollow");
    quit();
}

TEST_F(ProfileTest, TheSearchKeepsItsTenLatestFinds) {
    publishLevels(1);
    openFeed();
    tap("search");
    tap("findPlayer");
    EXPECT_TRUE(sees("Please enter player's nickname"));
    enter("searchInput", "glimpse");
    pressKey(Key::Enter);
    EXPECT_EQ(takeMessage(), "something went wrong");
    tap("glimpsePanel/close");
    EXPECT_TRUE(sees("user not found"));
    tap("back");

    // Eleven names are one more than is kept. Finding KimC again moves it to the front and adds no
    // twelfth row. After the restart ten are left, and KimA, the oldest, is gone.
    for (char letter = 'A'; letter <= 'K'; ++letter) searchFor(newMaker(std::string("Kim") + letter).name);
    searchFor("KimC");
    EXPECT_EQ(historyRows().size(), 11);

    restart();
    EXPECT_THAT(historyRows(),
                ElementsAre("KimC", "KimK", "KimJ", "KimI", "KimH", "KimG", "KimF", "KimE", "KimD", "KimB"));
    openFeed();
    tap("search");
    // Takes the first row, KimC, out of the history. Choosing KimJ from its row then moves that
    // name to the front.
    tap(onScreen(mainCamera().screenToWorld(find("historyRow/forget")->position())));
    tap("KimJ");
    settleOnProfile();
    EXPECT_EQ(header().nickname(), "KimJ");
    EXPECT_THAT(historyRows(), ElementsAre("KimJ", "KimK", "KimI", "KimH", "KimG", "KimF", "KimE", "KimD", "KimB"));

    searchManager::instance->clearAll();
    restart();
    EXPECT_THAT(historyRows(), IsEmpty());
}

TEST_F(ProfileTest, ARowOfTheSearchHistoryTakesOnlyItsOwnEntry) {
    // A repeated search only moves a name, so the double entry is written to the file before the
    // game reads it.
    boot([] { saveList(dataFolder().account(), "searchHistory.fun", std::vector<std::string>{"Ana", "Bo", "Ana"}); });
    wait(3);
    publishLevels(1);
    openFeed();
    tap("search");
    EXPECT_THAT(historyRows(), ElementsAre("Ana", "Bo", "Ana"));
    tap(onScreen(mainCamera().screenToWorld(find("historyRow/forget")->position())));
    EXPECT_THAT(historyRows(), ElementsAre("Bo", "Ana"));

    restart();
    // One Ana and Bo remain, in the other order: the page dropped the first Ana, the saved list
    // the last one shown.
    EXPECT_THAT(historyRows(), ElementsAre("Ana", "Bo"));
}

} // namespace
} // namespace pinvale::test
