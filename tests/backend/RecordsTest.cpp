/*
 * Plays the whole game against the service and checks that solved levels, likes and prizes survive
 * failed requests, restarts and changes of device. Most tests follow one pattern: act, restart
 * with named requests failing, act again, restart normally, then compare what the service stores
 * with what the game shows. The fixture reads stored files back as sets of ids, so expected ids
 * are in alphabetical order. The prize tests use the same fixture and look at balances, where
 * paying twice is as wrong as not paying.
 */
#include "backend/OnlineGame.h"

#include "backend/FriendsManager.h"
#include "backend/JsonForms.h"
#include "backend/LikesManager.h"
#include "backend/SolvedLevelsManager.h"
#include "economy/CurrencyManager.h"
#include "play/levelProgressManager.h"
#include "service/Server.h"

namespace pinvale::BackEnd {
namespace {

class RecordsTest : public OnlineGame {
protected:
    static SolvedLevelsManager& solved() { return *SolvedLevelsManager::instance; }
    static LikesManager& likes() { return *LikesManager::instance; }

    static void solve(const std::string& itemID, int coins = 10) {
        // This only adds the record: the coins are noted in it as collected, but nothing is paid
        // into the balance.
        solved().AddSolvedData(std::make_shared<SolvedFileData>("today", itemID, coins));
    }

    void like(const std::string& itemID) {
        // Each like gets a later date than the one before, 2026.03.01, then 2026.03.02, so that
        // "newest" has a clear meaning.
        likes().AddLikeData({fmt::format("2026.03.{:02}", ++likeDay), itemID, "Ann"});
    }

    template <class Record>
    std::set<std::string> idsIn(std::initializer_list<const char*> fileNames) {
        std::set<std::string> ids;
        for (const char* name : fileNames) {
            // A file whose text cannot be read as a list adds no ids.
            if (const auto records = fromJson<std::vector<Record>>(storedFile(name))) {
                for (const Record& record : *records) ids.insert(record.itemID);
            }
        }
        return ids;
    }
    // A solved level may be in the full file or still in the additions, so both are searched.
    auto storedSolved() { return idsIn<SolvedFileData>({"solvedFileData", "solvedFileDataTemp"}); }
    auto storedLikes() { return idsIn<LikesFileData>({"likesFileData"}); }

    bool showsAsLiked(const std::string& itemID) {
        // A fresh level object has no earlier mark, so the flag comes from the likes manager
        // alone.
        const auto level = std::make_shared<UGCLevel>(itemID);
        likes().LevelIsLiked(level);
        settle();
        return level->isLiked;
    }

    int likeDay = 0;
};

TEST_F(RecordsTest, NoFailingRequestLosesARecordOrALike) {
    solve("first");
    like("first");
    std::vector<std::string> onDevice{"first"};

    for (const char* call : {"signIn", "getPlayerData", "getSettings", "updatePlayerData", "getOwnAccount", "getTime",
                             "listFiles", "downloadFile", "startUpload", "uploadFile", "finalizeUpload"}) {
        SCOPED_TRACE(call);
        const auto solvedBefore = storedSolved();
        const auto likesBefore = storedLikes();
        // Without this check an empty set would make the superset checks below pass for nothing.
        ASSERT_TRUE(solvedBefore.contains("first") && likesBefore.contains("first"));

        restart({call});
        // The record and the like are made while the named request fails, and carry its name as
        // their id.
        solve(call);
        like(call);
        onDevice.push_back(call);
        settle();

        restart();
        EXPECT_THAT(storedSolved(), testing::IsSupersetOf(solvedBefore));
        EXPECT_THAT(storedLikes(), testing::IsSupersetOf(likesBefore));
        for (const std::string& id : onDevice) EXPECT_TRUE(solved().GetSFD(id) && showsAsLiked(id)) << id;
        // Equal sizes rule out duplicates: "first" and the eleven requests make twelve records
        // after the last round.
        EXPECT_EQ(solved().solvedDataLocal.size(), onDevice.size());
    }
}

TEST_F(RecordsTest, WhatWasDoneSignedOutJoinsTheHistoryAtTheSignIn) {
    solve("old");
    like("old");
    settle();

    restart({"signIn"});
    solve("new");
    like("new");
    onlineService().clearFaults();
    // The game is still running since the failed sign-in, so this login has to join what was done
    // signed out with the stored history.
    loginManager::instance->Login({}, {});
    wait(4);

    EXPECT_THAT(storedSolved(), ElementsAre("new", "old"));
    EXPECT_THAT(storedLikes(), ElementsAre("new", "old"));
}

TEST_F(RecordsTest, ANewDeviceThatCannotDownloadOverwritesNothing) {
    solve("old");
    like("old");
    settle();

    // The device has no list of its own and cannot fetch the stored one, so "new" must not replace
    // a history that the game has not seen.
    restartWithOnlyTheDeviceId({"downloadFile"});
    solve("new");
    like("new");
    settle();
    onlineService().clearFaults();
    EXPECT_THAT(storedSolved(), ElementsAre("old"));
    EXPECT_THAT(storedLikes(), ElementsAre("old"));
}

TEST_F(RecordsTest, OnASharedServerTheDeviceIdAloneBringsEverythingBack) {
    const service::Server server({.database = folder / "shared.db"}, calendar());
    options.engine.serverUrl = server.url();
    restart();
    solve("level", 40);
    like("level");
    solveBuiltIn("111");
    settle();
    restart();

    // The path is taken before the data folder changes. The copy keeps its place relative to the
    // test folder, and nothing but the device id reaches the second device.
    const auto deviceIdFile = dataFolder().account().pathOf("device-id");
    options.engine.dataFolder = folder / "second";
    const auto copy = options.engine.dataFolder / deviceIdFile.lexically_relative(folder.path());
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(deviceIdFile, copy);
    restart();

    // The 60 coins are for the three built-in levels; the 40 of "level" are only in its record.
    EXPECT_EQ(balance("CN"), 60);
    EXPECT_EQ(levelProgressManager::Instance->getTotalLevelProgress(), 3);
    ASSERT_TRUE(solved().GetSFD("level"));
    EXPECT_EQ(solved().GetSFD("level")->collected, 40);
    EXPECT_TRUE(showsAsLiked("level"));
    // The server is a local variable, so the game has to stop before the end of the test destroys
    // it.
    quit();
}

TEST_F(RecordsTest, TheSameServerUnderAnotherAddressIsTheSameAccount) {
    namespace fs = std::filesystem;
    const service::Server server({.database = folder / "shared.db"}, calendar());
    // The last colon is the one before the port, not the one after "http", so both addresses lead
    // to the same server.
    const std::string byNumber = server.url(), byName = "http://localhost" + byNumber.substr(byNumber.rfind(':'));
    options.engine.serverUrl = byNumber;
    // Without a sign-in the game cannot yet tell which service answers there, so its folder is
    // named after the address.
    restart({"signIn"});
    const fs::path addressFolder = dataFolder().account().path();
    const std::string deviceId = dataFolder().deviceId();

    restart();
    const fs::path home = dataFolder().account().path();
    const std::string player = backend().playerAccountID;
    EXPECT_NE(home, addressFolder) << "the folder named after the address moves to one named after the service";
    EXPECT_TRUE(fs::is_symlink(addressFolder));
    EXPECT_EQ(dataFolder().deviceId(), deviceId);

    options.engine.serverUrl = byName;
    restart();
    EXPECT_EQ(backend().playerAccountID, player);
    EXPECT_EQ(dataFolder().deviceId(), deviceId);
    // The path is compared one run later, once the sign-in above has shown that this address
    // belongs to the known service.
    restart();
    EXPECT_EQ(dataFolder().account().path(), home);
    EXPECT_EQ(backend().playerAccountID, player);
    quit();
}

TEST_F(RecordsTest, AnOlderDownloadDoesNotMakeAPrizeCollectableAgain) {
    solve("skipped", 0);
    settle();
    restart({"signIn"});
    // The service still has 0 for this level. The next download must not bring that back, as the
    // larger amount marks the prize as taken; the 50 goes up instead.
    solved().GetSFD("skipped")->collected = 50;
    solved().SaveSolvedData();

    restart();
    EXPECT_EQ(solved().GetSFD("skipped")->collected, 50);
    EXPECT_THAT(storedFile("solvedFileData"), HasSubstr(R"("collected": 50)"));
}

TEST_F(RecordsTest, ThePlayersOwnUnreadableFilesCountAsEmpty) {
    backend().files.UploadFile("solvedFileData", "null", {}, {});
    // The null entry is skipped and "kept" is read, which makes the one solved level counted
    // below.
    backend().files.UploadFile("solvedFileDataTemp", R"([null, {"itemID": "kept"}])", {}, {});
    backend().files.UploadFile("likesFileData", "{", {}, {});
    dataFolder().account().write("likesFileData.json", "42");
    settle();

    restart();
    like("new");
    EXPECT_EQ(solved().GetLevelsSolvedCount(), 1);
    EXPECT_THAT(storedLikes(), ElementsAre("new"));
}

TEST_F(RecordsTest, LikesGoUpAtTheSetRateAndOnlyTheNewest) {
    likes().UpdateLikesDataRate = 3;
    likes().MaxLikesPerPlayer = 2;
    // The repeated "b" does not count, so there are two likes, one short of the rate of 3, and
    // nothing goes up.
    for (const char* id : {"a", "b", "b"}) like(id);
    EXPECT_THAT(storedLikes(), IsEmpty());

    like("c");
    // "c" is the third like and starts the upload, cut to the newest two. "a" is left out of the
    // file but still shows as liked on the device.
    EXPECT_THAT(storedLikes(), ElementsAre("b", "c"));
    EXPECT_TRUE(showsAsLiked("a"));
    EXPECT_FALSE(showsAsLiked("d"));
}

TEST_F(RecordsTest, AnotherPlayerFollowsThisOneAndBrowsesTheLikes) {
    setName("Ann");
    const std::string ann = backend().playerAccountID;
    for (const char* code : {"a", "b", "c", "d", "e"}) {
        likes().LikeItem({"2026.03.01", publish(code), "Ann"}, [](const auto& lfd) { likes().AddLikeData(lfd); }, {});
    }
    wait(2);
    restartAsAnotherPlayer();
    setName("Ben");

    const auto levels = std::make_shared<UGCLevels>();
    const auto browse = [&](const std::string& name) {
        std::string log;
        likes().LoadOtherPlayerLikes(
            levels, name,
            [&](const UGCLevels& page, bool end) { log += fmt::format("{}{}", page.size(), end ? "." : ","); },
            [&](const std::string& error) { log += error; });
        settle();
        return log;
    };
    likes().GetItemsChunk = 2;
    EXPECT_EQ(browse("Ann"), "2,2,1.");
    EXPECT_EQ(levels->at(4)->likeCount, 1);
    // The chunk whose request fails is left out and the browsing still reaches its end: 2 of the 5
    // are missing.
    onlineService().injectFault("getItems", {.times = 1});
    EXPECT_EQ(browse("Ann"), "2,1.");
    // A chunk size of zero must still end, here with one empty last page.
    likes().GetItemsChunk = 0;
    EXPECT_EQ(browse("Ann"), "0.");
    EXPECT_EQ(browse("Ben"), "There is not any Likes Data!");
    backend().files.UploadFile("likesFileData", "[]", {}, {});
    settle();
    EXPECT_EQ(browse("Ben"), "no items");

    FriendsManager& follows = *FriendsManager::Instance;
    follows.AddFriend(false, ann, {});
    settle();
    follows.RemoveFriend(follows.GetFriend("Ann").value(), {});
    settle();
    EXPECT_FALSE(follows.GetFriend("Ann"));
    // Adding and removing a friend changes the list in the game without asking for it again.
    EXPECT_EQ(onlineService().callCount("listFollows"), 1);
}

using PrizesTest = RecordsTest;

TEST_F(PrizesTest, AQueuedPrizeWaitsUntilItCanBePaidAndIsPaidOnce) {
    solve("paid", 500);
    // The record of "paid" is already stored, so queueing it pays nothing: the 500 never appear in
    // the balance below.
    solved().AddUploadFailID("paid");
    settle();
    restart({"signIn"});
    solve("owed", 30);
    solved().AddUploadFailID("owed");
    // Queueing the same id twice keeps one entry, so 30 is owed and not 60.
    solved().AddUploadFailID("owed");

    onlineService().clearFaults();
    // The sign-in works but the payment does not. The record is kept out of the stored files and
    // the id stays queued until the coins have arrived.
    onlineService().injectFault("addCurrency", {});
    loginManager::instance->Login({}, {});
    EXPECT_THAT(storedSolved(), ElementsAre("paid"));
    EXPECT_THAT(solved().uploadFailIDs, ElementsAre("owed"));

    // The first run pays the 30; the second shows that it is not paid again.
    for (int run = 0; run < 2; ++run) {
        restart();
        EXPECT_EQ(balance("CN"), 30);
        EXPECT_THAT(storedSolved(), ElementsAre("owed", "paid"));
    }
}

TEST_F(PrizesTest, BuiltInLevelsArePaidOnce) {
    solveBuiltIn("111");
    restart({"updatePlayerData"});
    // No coins are given while the note of what has been paid cannot be stored, or a later run
    // would pay again.
    EXPECT_EQ(balance("CN"), 0);

    restart({"signIn"});
    onlineService().clearFaults();
    // The second login starts before the first has settled, and the two together must pay once.
    loginManager::instance->Login({}, {});
    loginManager::instance->Login({}, {});
    settle();
    EXPECT_EQ(balance("CN"), 60);

    // A new device that cannot read the player's data solves the first level again.
    restartWithOnlyTheDeviceId({"getPlayerData"});
    solveBuiltIn("1");
    solved().UpdateOldLevelProgress();
    settle();
    restart();
    restart();
    EXPECT_EQ(balance("CN"), 60);

    // A level that play pays for in such a run is not paid by the next sign-in too.
    restart({"getPlayerData"});
    solveBuiltIn("1111");
    solved().UpdateOldLevelProgress();
    restart();
    EXPECT_EQ(balance("CN"), 60);
    // The stored progress counts the fourth level as dealt with, although this test added no coins
    // for it.
    EXPECT_EQ(storedData("oldLevelProgress"), "4");
}

TEST_F(PrizesTest, XpPaidWithItsPrizeIsNotRestoredAgain) {
    // As play pays a level: the record, then coins and XP at once; the second level while the service is away.
    solve("online", 30);
    // The last argument is the XP that goes with the coins, 3 for this level.
    CurrencyManager::Instance->AddCoins(30, {}, fail, true, 3);
    settle();
    restart({"signIn"});
    solve("offline", 30);
    solved().AddUploadFailID("offline");
    for (int run = 0; run < 2; ++run) {
        restart();
        wait(3);
        // Each level brings 3 XP, the second one through its queued prize. The second run would
        // show 9 or more if restoring added them again.
        EXPECT_EQ(balance("XP"), 6);
    }
}

TEST_F(PrizesTest, XpIsRestoredOncePerAccount) {
    // An account made before accounts were marked as paid as they go.
    service::Store(database()).run("DELETE FROM player_data WHERE key = 'xpSet'");
    solve("level", 30);
    prefs().setInt("streaks", 2);
    settle();
    restart();
    wait(3);
    EXPECT_EQ(balance("XP"), 3 + 2 * 25);

    // The new device has no note of its own, so only the mark in the account can stop a second
    // payment.
    restartWithOnlyTheDeviceId();
    wait(3);
    EXPECT_EQ(balance("XP"), 3 + 2 * 25);
}

} // namespace
} // namespace pinvale::BackEnd
