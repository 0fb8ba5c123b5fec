/*
 * Checks that random presses, failing service calls and damaged files still let a player reach the
 * start screen, and that damaged content is kept and reported where it matters. Most of the damage
 * tests share one cycle: play and quit, copy the data folder aside, then for each case put the
 * copy back, spoil one thing, boot, look and quit. Apart from the damage met in play, files are
 * spoiled between a quit and the next boot. Where a case starts twice, the first start may tell
 * the player something and the second must be silent with the same result.
 */
#include <fstream>
#include <regex>
#include <set>

#include "competitions/PickedLevels.h"
#include "editor/SaveSystem.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/ListFile.h"
#include "service/store/Store.h"
#include "support/GameTest.h"

namespace pinvale::test {
namespace {

namespace fs = std::filesystem;

/// The seeds that the monkey plays: 1 and 2, unless PINVALE_MONKEY_SEEDS asks for more (`20`, or a range `11-20`).
std::pair<int, int> seeds() {
    const char* asked = std::getenv("PINVALE_MONKEY_SEEDS");
    if (!asked) return {1, 2};
    const std::string range = asked;
    const auto dash = range.find('-');
    // Both ends are played: `20` gives seeds 1 to 20 and `11-20` gives 11 to 20. A last seed below
    // the first plays none.
    if (dash == std::string::npos) return {1, std::atoi(asked)};
    return {std::atoi(range.substr(0, dash).c_str()), std::atoi(range.substr(dash + 1).c_str())};
}

/// The share of calls to the service that fail: PINVALE_MONKEY_FAIL, or one in five on even seeds and none on odd.
float failingShare(int seed) {
    const char* asked = std::getenv("PINVALE_MONKEY_FAIL");
    // The variable holds for odd seeds too: 0 makes even seeds run without failures, and 1 makes
    // each call fail.
    if (asked) return std::strtof(asked, nullptr);
    return seed % 2 == 0 ? 0.2f : 0;
}

// Read as binary, so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, which is why keeps() asks first whether it exists: a file cut to nothing would otherwise
// match a missing one.
std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Whether the damaged content still stands where it was, or in a copy set aside beside it.
bool keeps(const fs::path& path, const std::string& damaged) {
    if (fs::exists(path) && contentOf(path) == damaged) return true;
    for (const auto& entry : fs::directory_iterator(path.parent_path())) {
        const std::string name = entry.path().filename().string();
        // Only the start of the name is compared, so a copy with something more after ".damaged"
        // counts as well. The content decides.
        if (name.starts_with(path.filename().string() + ".damaged") && contentOf(entry.path()) == damaged) return true;
    }
    return false;
}

class AbuseTest : public GameTest {
protected:
    /// Presses what looks like a way out, as a lost player would, and now and then anything else.
    bool findsTheStartScreen() {
        static const std::regex wayOut("close|home|back|leave|quit|cancel|dismiss|done|claim|skipTutorial",
                                       std::regex::icase);
        // A fixed seed makes the search press the same way each time it meets the same screens, so
        // a dead end can be replayed.
        Random random(1);
        // The "versus" button marks the start screen. A try without any control on screen still
        // waits and counts, so a screen that is only slow gets its time and an empty one ends the
        // search after 300 tries.
        for (int tries = 0; tries < 300 && !canTap("versus"); ++tries) {
            auto choices = controls();
            auto exits = choices;
            std::erase_if(exits, [](const auto& control) { return !std::regex_search(control.name, wayOut); });
            // Tries 4, 9, 14 and so on choose among all the controls, in case the exits only lead
            // round in a circle. The other tries do so only when no exit is in sight.
            if (!exits.empty() && tries % 5 != 4) choices = exits;
            if (!choices.empty()) tap(choices[random.range(0, static_cast<int>(choices.size()))].position);
            wait(1);
        }
        return canTap("versus");
    }

    void runMonkey(int seed, bool curator) {
        constexpr int rounds = 10;
        // A folder for each run, since one test plays several seeds and what one leaves behind
        // would change how the next one goes.
        const TempFolder own;
        options.engine.dataFolder = own.path();
        options.engine.seed = seed;
        curator ? bootAsCurator() : boot();
        // Set after the boot, so that the start itself does not meet these failures and the rounds
        // do.
        failServiceCalls(failingShare(seed));
        for (int round = 0; round < rounds; ++round) {
            monkey(500);
            if (findsTheStartScreen()) continue;
            // The seed and the texts on screen are what it takes to find the place again. Further
            // rounds would only start from the same stuck screen.
            ADD_FAILURE() << "a dead end with seed " << seed << ": " << testing::PrintToString(texts());
            break;
        }
        // The game has to be closed before `own` goes out of scope at the end of this function.
        quit();
    }
};

TEST_F(AbuseTest, APlayerWhoPressesAnythingCanAlwaysGetHome) {
    for (auto [seed, last] = seeds(); seed <= last; ++seed) runMonkey(seed, false);
}

TEST_F(AbuseTest, SoCanACurator) {
    for (auto [seed, last] = seeds(); seed <= last; ++seed) runMonkey(seed, true);
}

TEST_F(AbuseTest, TheGameStartsWhicheverOfItsFilesIsDamaged) {
    // A random player makes most of the files; these are the ones it seldom reaches.
    const std::string code = *levelcode::encode({.objects = {{ObjectKind::Peg, {-1.4f, 0}}}});
    boot([&] {
        SaveSystem::SaveCodes({{code, "Played", true}});
        SaveSystem::SaveCodesCreative({{code, "Made", true, true}});
        saveList(dataFolder().account(), "searchHistory.fun", std::vector<std::string>{"Someone"});
    });
    PickedLevels::instance->addSpeedrunLevel(code, "Picked", "1");
    tapWhenShown("play");
    solve();
    monkey(1500);
    quit();
    const TempFolder sound;
    fs::copy(folder.path(), sound.path(), fs::copy_options::recursive);

    // Walks the copy and not the live folder, which is deleted and rebuilt inside the loop.
    for (const auto& entry : fs::recursive_directory_iterator(sound.path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path name = fs::relative(entry, sound.path());
        for (const bool noise : {false, true}) {
            SCOPED_TRACE(name.string() + (noise ? " as noise" : " cut short"));
            fs::remove_all(folder.path());
            fs::copy(sound.path(), folder.path(), fs::copy_options::recursive);
            // Cuts the file to half its size, 4096 bytes to 2048 for example, and a file of one
            // byte to nothing. For noise the stream below empties it again and writes 4096 bytes,
            // whatever its size was.
            fs::resize_file(folder.path() / name, entry.file_size() / 2);
            if (noise) {
                Random random(7);
                std::ofstream file(folder.path() / name, std::ios::binary);
                for (int i = 0; i < 4096; ++i) file.put(static_cast<char>(random.range(0, 256)));
            }
            // Read before the boot, which may move or replace the file. The noise stream is closed
            // by now, so its bytes are all there.
            const std::string damaged = contentOf(folder.path() / name);
            EXPECT_NO_THROW(boot());
            EXPECT_TRUE(findsTheStartScreen());
            quit();
            EXPECT_TRUE(keeps(folder.path() / name, damaged)) << "the damaged file was overwritten";
        }
    }
}

TEST_F(AbuseTest, TheGameStartsWhenAFileIsAFolderOrTheDeviceIdWasEdited) {
    boot();
    const std::string player = playerId();
    quit();
    const fs::path account = folder.path() / "services/embedded", idFile = account / "device-id";
    const std::string id = contentOf(idFile);
    // The folder gets a folder inside it, so that it is not empty and a plain remove cannot clear
    // it away. If the file does not exist, the first step does nothing.
    const auto folderInPlaceOf = [](const fs::path& file) {
        fs::remove(file);
        fs::create_directories(file / "inside");
    };

    struct Case {
        const char* name;
        std::function<void()> damage;
        fs::path kept; ///< Where what was damaged must still be found.
        bool sameAccount;
    };
    const Case cases[] = {
        {"lock is a folder", [&] { folderInPlaceOf(folder.path() / "lock"); }, folder.path() / "lock.damaged/inside",
         true},
        {"the id in capitals", [&] { std::ofstream(idFile) << toUpper(id); }, idFile, true},
        {"the id after a byte-order mark", [&] { std::ofstream(idFile) << "\xEF\xBB\xBF" << id; }, idFile, true},
        // The database is locked by its own file: what stands where older versions kept a lock is left alone.
        {"service.db.lock is a folder", [&] { folderInPlaceOf(database().string() + ".lock"); },
         database().string() + ".lock/inside", true},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        // Writes the id back as it was, because these cases run one after another in the same
        // folder instead of starting from a fresh copy.
        std::ofstream(idFile) << id;
        damaged.damage();
        EXPECT_NO_THROW(boot());
        EXPECT_TRUE(findsTheStartScreen());
        EXPECT_EQ(playerId() == player, damaged.sameAccount);
        // Nothing here is worth a message: capitals and a byte-order mark still read as the same
        // id, and a folder in place of a lock costs the player nothing.
        EXPECT_EQ(takeMessage(), "");
        quit();
        // Depending on the case this is the folder moved aside, the edited id file itself or the
        // folder left where it was.
        EXPECT_TRUE(fs::exists(damaged.kept));
    }
}

TEST_F(AbuseTest, WhatStandsWhereTheAccountsFolderBelongsIsSetAsideAndNamed) {
    boot();
    const std::string player = playerId();
    quit();
    const TempFolder sound;
    fs::copy(folder.path(), sound.path(), fs::copy_options::recursive);
    const fs::path services = folder.path() / "services";

    struct Case {
        const char* name;
        fs::path item;
        std::function<void()> damage;
    };
    // The link's target is relative, so it resolves to the link's own path and cannot be followed
    // to anything.
    const Case cases[] = {
        {"services/embedded is a file", services / "embedded", [&] { std::ofstream(services / "embedded") << "x"; }},
        {"services is a file", services, [&] { std::ofstream(services) << "x"; }},
        {"services is a link to itself", services, [&] { fs::create_directory_symlink("services", services); }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        fs::remove_all(folder.path());
        fs::copy(sound.path(), folder.path(), fs::copy_options::recursive);
        // The item goes with all it holds before the damage, as neither a file nor a link can be
        // made where a folder stands.
        fs::remove_all(damaged.item);
        damaged.damage();
        EXPECT_NO_THROW(boot());
        // The id of the old account lay under the item just removed, so the game can only begin a
        // new one.
        EXPECT_NE(playerId(), player);
        EXPECT_THAT(takeMessage(), testing::AllOf(testing::StartsWith(damaged.item.string() + " was not a folder"),
                                                  testing::HasSubstr(damaged.item.string() + ".damaged")));
        quit();
        // symlink_status looks at the link itself, where a plain exists() would follow it and
        // answer for its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(damaged.item.string() + ".damaged")));
        // The second start finds the folder made by the first and has nothing left to tell.
        boot();
        EXPECT_EQ(takeMessage(), "");
        quit();
    }
}

TEST_F(AbuseTest, ADamagedListOfLevelsIsLoadedAsBeforeItsLastSaveAndTheCreatorIsTold) {
    const std::string code = *levelcode::encode({.objects = {{ObjectKind::Peg, {-1.4f, 0}}}});
    boot();
    SaveSystem::SaveCodesCreative({{code, "First", true, false}});
    SaveSystem::SaveCodes({{code, "Entered", true}});
    saveList(dataFolder().account(), "searchHistory.fun", std::vector<std::string>{"Someone"});
    // Has the first save written out before the second one is made, so that there is an earlier
    // state on disk to go back to.
    dataFolder().drain();
    SaveSystem::SaveCodesCreative({{code, "First", true, false}, {code, "Second", false, false}});
    SaveSystem::SaveCodes({{code, "Entered", true}, {code, "Also entered", false}});
    saveList(dataFolder().account(), "searchHistory.fun", std::vector<std::string>{"Someone", "Another"});
    quit();
    const TempFolder sound;
    fs::copy(folder.path(), sound.path(), fs::copy_options::recursive);

    struct Case {
        const char* file;
        const char* told; ///< Empty for a list that is not the creator's.
        // A function, because the list has to be read anew after each boot and not while the table
        // is built.
        std::function<std::size_t()> length;
        std::size_t lengthBefore; ///< Of the list as it was before its last save.
    };
    const auto history = [this] { return loadList<std::string>(dataFolder().account(), "searchHistory.fun").size(); };
    // The lists hold one entry after the first save and two after the second. A damaged code list
    // falls back to the one, while damaged names still leave both levels.
    const Case cases[] = {
        {"levelCodesCreative.fun", "own levels", [] { return SaveSystem::LoadCodesCreative().size(); }, 1},
        {"levelNamesCreative.fun", "own levels", [] { return SaveSystem::LoadCodesCreative().size(); }, 2},
        {"levelCodes.fun", "level codes", [] { return SaveSystem::LoadCodes().size(); }, 1},
        {"services/embedded/searchHistory.fun", "", history, 1},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.file);
        fs::remove_all(folder.path());
        fs::copy(sound.path(), folder.path(), fs::copy_options::recursive);
        const fs::path file = folder.path() / damaged.file;
        std::ofstream(file, std::ios::binary) << "not a list";
        for (int start = 0; start < 2; ++start) {
            boot();
            EXPECT_EQ(damaged.length(), damaged.lengthBefore);
            const std::string message = takeMessage();
            // An empty `told` ends at its first character, so the search history must come back
            // without a message even at the first start.
            if (start == 0 && *damaged.told) {
                EXPECT_THAT(message, testing::AllOf(testing::HasSubstr(damaged.told), testing::HasSubstr("missing")));
            } else {
                EXPECT_EQ(message, "");
            }
            quit();
        }
        EXPECT_EQ(contentOf(file.string() + ".damaged"), "not a list");
    }
}

TEST_F(AbuseTest, ADamagedListOfLevelsKeepsEachLevelWithItsOwnNameAndMarks) {
    // The last save took out the middle level, so that the columns of the two saves differ in length.
    const auto code = [](float x) { return *levelcode::encode({.objects = {{ObjectKind::Peg, {x, 0}}}}); };
    // No two levels share the same pair of marks, so marks that slip to a neighbour show up in the
    // comparison.
    const SaveSystem::StoredLevels before = {
        {code(-1), "First", true, false}, {code(0), "Second", false, false}, {code(1), "Third", true, true}};
    boot();
    SaveSystem::SaveCodesCreative(before);
    dataFolder().drain();
    SaveSystem::SaveCodesCreative({before[0], before[2]});
    quit();
    const TempFolder sound;
    fs::copy(folder.path(), sound.path(), fs::copy_options::recursive);

    // Were only the damaged column taken from the earlier save, the codes of First, Second and
    // Third would stand beside the names First and Third, and Second's code would be called Third.
    // All columns must therefore come from the save of three.
    for (const char* damaged : {"levelCodesCreative.fun", "isPublishedList.fun"}) {
        SCOPED_TRACE(damaged);
        fs::remove_all(folder.path());
        fs::copy(sound.path(), folder.path(), fs::copy_options::recursive);
        std::ofstream(folder.path() / damaged, std::ios::binary) << "not a list";
        for (int start = 0; start < 2; ++start) {
            boot();
            const SaveSystem::StoredLevels levels = SaveSystem::LoadCodesCreative();
            // Stops here on a wrong length, as the loop below uses the same index for both lists.
            ASSERT_EQ(levels.size(), before.size());
            for (std::size_t i = 0; i < levels.size(); ++i) {
                EXPECT_EQ(levels[i].code, before[i].code);
                EXPECT_EQ(levels[i].name, before[i].name);
                EXPECT_EQ(levels[i].solved, before[i].solved);
                EXPECT_EQ(levels[i].published, before[i].published);
            }
            quit();
        }
    }
}

/// Writes noise over one page of a database, counted from 1.
void spoilPage(const fs::path& database, int page) {
    constexpr int pageSize = 4096;
    // Opened for reading and writing, which keeps the rest of the file; a plain output stream
    // would empty it first. The file must already exist.
    std::fstream file(database, std::ios::in | std::ios::out | std::ios::binary);
    // Page 1 starts at byte 0 and page 3 at 8192. This only hits the right place in a database
    // whose pages are 4096 bytes long.
    file.seekp(static_cast<std::streamoff>(page - 1) * pageSize);
    Random random(page);
    for (int i = 0; i < pageSize; ++i) file.put(static_cast<char>(random.range(0, 256)));
}

// SQLite lists in sqlite_master the page where each table's tree begins, and without that page
// none of its rows can be reached. The database has to be readable still, so this is asked before
// the page is spoiled.
int rootPageOf(const fs::path& database, const std::string& table) {
    return service::Store(database).query("SELECT rootpage FROM sqlite_master WHERE name = ?", {table}).integer(0);
}

class ServiceDamageTest : public AbuseTest {
protected:
    int coins() {
        // -1 means no answer yet, as 0 is a possible balance. The callback shares ownership of the
        // number, so an answer that comes after this function has ended still has somewhere to go.
        const auto balance = std::make_shared<int>(-1);
        onlineService().getInventory([balance](const online::Inventory& held) { *balance = held.at("CN"); }, {});
        until([&] { return *balance >= 0; });
        return *balance;
    }

    /// Three built-in levels, and a clean quit.
    void playThreeLevels() {
        // The game is still running afterwards, so a test can ask for the coins and the player
        // before it quits.
        boot();
        solveFirstLevels(3);
        wait(3);
    }
};

TEST_F(ServiceDamageTest, APlayerKeepsTheCoinsOfTheLastQuitAndIsToldOfTheCopy) {
    playThreeLevels();
    const int earned = coins();
    const std::string player = playerId();
    // With no coins earned, a new empty account could not be told from the restored one by its
    // balance.
    ASSERT_GT(earned, 0);
    quit();
    const TempFolder sound;
    fs::copy(folder.path(), sound.path(), fs::copy_options::recursive);
    const fs::path db = database();

    struct Case {
        const char* name;
        std::function<void()> damage;
        bool restored; ///< The player is told of the copy.
    };
    // The zeroed header covers the 100 bytes that open an SQLite file and leaves the rest alone.
    // The empty file is a case of its own: SQLite takes it for a new database and reports no
    // error. Only the lock leaves the data whole, so nothing is restored or told there.
    const Case cases[] = {
        {"the root page of the players", [&] { spoilPage(db, rootPageOf(db, "players")); }, true},
        {"the root page of the balances", [&] { spoilPage(db, rootPageOf(db, "balances")); }, true},
        {"a zeroed header", [&] { std::fstream(db, std::ios::in | std::ios::out) << std::string(100, '\0'); }, true},
        {"overwritten", [&] { std::ofstream(db, std::ios::binary) << "not a database"; }, true},
        {"empty", [&] { std::ofstream(db, std::ios::binary).flush(); }, true},
        {"a folder", [&] { fs::remove(db), fs::create_directories(db / "inside"); }, true},
        {"service.db.lock a folder",
         [&] { fs::remove(db.string() + ".lock"), fs::create_directories(db.string() + ".lock/inside"); }, false},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        fs::remove_all(folder.path());
        fs::copy(sound.path(), folder.path(), fs::copy_options::recursive);
        damaged.damage();
        // The second start must find the restored database in order: same coins, same player, no
        // further message.
        for (int start = 0; start < 2; ++start) {
            boot();
            EXPECT_EQ(coins(), earned);
            EXPECT_EQ(playerId(), player);
            const std::string message = takeMessage();
            if (damaged.restored && start == 0) {
                EXPECT_THAT(message, testing::AllOf(testing::HasSubstr("brought back from a copy of 2026"),
                                                    testing::HasSubstr(db.string() + ".damaged")));
            } else {
                EXPECT_EQ(message, "");
            }
            quit();
        }
        EXPECT_EQ(fs::exists(db.string() + ".damaged"), damaged.restored);
    }
}

TEST_F(ServiceDamageTest, ACopyIsTakenOnceTenMinutesOfPlayHavePassed) {
    // Collects the time stamped in each copy that exists. A missing copy is passed over, so an
    // empty set means that none was taken.
    const auto copyTimes = [&] {
        std::set<std::int64_t> times;
        for (const char* copy : {".copy-1", ".copy-2"}) {
            const fs::path file = database().string() + copy;
            if (!fs::exists(file)) continue;
            times.insert(service::Store(file).query("SELECT value FROM about WHERE key = 'copied'").int64(0));
        }
        return times;
    };
    boot();
    const auto start = std::chrono::duration_cast<std::chrono::milliseconds>(calendar().now().time_since_epoch());
    advanceClock(9 * 60);
    playerId();
    EXPECT_THAT(copyTimes(), testing::IsEmpty());
    advanceClock(2 * 60);
    playerId();
    // Nine minutes leave no copy and eleven leave exactly one. Its stamp, in milliseconds, may lie
    // a little after the tenth minute but not before it.
    EXPECT_THAT(copyTimes(), testing::ElementsAre(testing::Ge((start + std::chrono::minutes(10)).count())));
}

TEST_F(ServiceDamageTest, DamageMetInPlayIsToldAndTheNextStartBringsBackTheCopy) {
    playThreeLevels();
    const int earned = coins();
    quit();
    boot();
    {
        // Straight from the file: the game's connections drop what they hold once another one has written.
        service::Store other(database());
        // Moves the pages in the write-ahead log into the database file and empties the log.
        // Otherwise a sound version of the page could still be read from the log in place of the
        // noise.
        other.run("PRAGMA wal_checkpoint(TRUNCATE)");
        spoilPage(database(), rootPageOf(database(), "players"));
        // Writes to another table than the spoiled one, so that this statement does not run into
        // the damage itself.
        other.run("INSERT OR REPLACE INTO counters VALUES ('touched', 1)");
    }
    // The callbacks are empty because only the message matters: asking for the account makes the
    // service read the players.
    onlineService().getOwnAccount({}, {});
    wait(1);
    EXPECT_THAT(takeMessage(), testing::HasSubstr("Restart the game"));
    quit();

    boot();
    EXPECT_EQ(coins(), earned);
    EXPECT_THAT(takeMessage(), testing::HasSubstr("brought back from a copy"));
    quit();
}

TEST_F(AbuseTest, AnUnreadableDeviceIdIsKeptAndThePlayerIsToldOnce) {
    boot();
    const std::string player = playerId();
    quit();
    const fs::path idFile = folder.path() / "services/embedded/device-id";
    std::ofstream(idFile) << "not an id\n";

    boot();
    // Unlike an id in capitals, this text cannot be read as an id at all, so the player gets a new
    // account.
    EXPECT_NE(playerId(), player);
    EXPECT_THAT(takeMessage(),
                testing::AllOf(testing::HasSubstr("new account"), testing::HasSubstr(idFile.string() + ".damaged")));
    EXPECT_EQ(contentOf(idFile.string() + ".damaged"), "not an id\n");
    const std::string replacement = playerId();
    quit();
    boot();
    // The new id was saved in its turn, so this start reads it and stays silent.
    EXPECT_EQ(playerId(), replacement);
    EXPECT_EQ(takeMessage(), "");
}

} // namespace
} // namespace pinvale::test
