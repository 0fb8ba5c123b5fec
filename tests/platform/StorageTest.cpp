/*
 * Checks that saved data survives kills, restarts and damage, and that background writes keep
 * their order. Each test works in a temporary folder of its own. The lower tests use the file
 * replacement and the writer directly, holding the writer back with promises to see what waits.
 * The others open a whole data folder, close it and open it again to see what reached the disk.
 */
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileWriter.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <future>
#include <thread>

namespace pinvale {
namespace {

using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    // Expects success, so the folder must not be open already: a second opening of the same path
    // is refused while the first lasts.
    std::unique_ptr<DataFolder> open(std::string_view server = {}) {
        return std::move(*DataFolder::open(temp.path(), server));
    }

    test::TempFolder temp;
};

TEST_F(Storage, AKillAtAnyMomentLeavesTheOldOrTheNewFile) {
    // Different lengths and letters, so a cut or mixed file equals neither version.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    ASSERT_FALSE(replaceFile(temp / "save", versions[0]));
    std::set<std::string> seen;
    // Runs at least 60 rounds, and longer until both versions have been found.
    for (int round = 0; round < 60 || seen.size() < 2; ++round) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child process saves in turn until it is killed. In the parent the condition is false
        // from the start, so it goes straight on.
        for (int i = round; saver == 0; ++i) std::ignore = replaceFile(temp / "save", versions[i % 2]);
        // The delay grows by 150 microseconds a round, so the kill lands at different points of a
        // save.
        usleep(round * 150);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so nothing writes while the file is read.
        waitpid(saver, nullptr, 0);
        const std::string left = *readFile(temp / "save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes in round " << round;
        seen.insert(left);
    }
}

TEST_F(Storage, WritesWaitForNobodyAreSeenAtOnceAndOnlyTheNewestCopyOfAFileWaits) {
    FileWriter writer;
    Folder folder(temp.path(), writer);
    std::promise<void> gate;
    // Keeps the writer busy until the gate opens, so all that follows has to queue.
    folder.writeLater("slow", [opened = gate.get_future().share()] { return opened.wait(), "done"; });
    const auto copies = std::make_shared<int>();
    for (int i = 0; i < 1000; ++i) {
        folder.writeLater("preferences", [copies, i] { return std::to_string(i); });
        // The leading slash makes no difference: this is the file read as "list" below.
        folder.write("/list", "list " + std::to_string(i));
    }

    EXPECT_EQ(folder.read("list"), "list 999");
    EXPECT_EQ(folder.read("preferences"), "999");
    // One owner is the local pointer, the other the single callback still queued; the 999 replaced
    // ones have released theirs.
    EXPECT_EQ(copies.use_count(), 2) << "only the newest preferences may wait";
    EXPECT_FALSE(std::filesystem::exists(temp / "list"));
    gate.set_value();
    writer.drain();
    EXPECT_EQ(*readFile(temp / "list"), "list 999");
    EXPECT_EQ(*readFile(temp / "preferences"), "999");
}

TEST_F(Storage, FilesWrittenTogetherReachTheDiskInTheirOrderEvenWhenTheFirstIsBeingWritten) {
    FileWriter writer;
    Folder folder(temp.path(), writer);
    std::promise<void> started;
    std::promise<void> gate;
    const auto opened = gate.get_future().share();
    std::vector<std::pair<std::string, std::string>> found; // Each codes file written, and the marks it found.
    for (const std::string round : {"1", "2", "3"}) {
        {
            // Holds the two writes together as one group until the end of this block.
            const auto together = folder.together();
            folder.writeLater("marks", [&, round] {
                if (round == "1") {
                    started.set_value();
                    opened.wait();
                }
                return "marks " + round;
            });
            folder.writeLater("codes", [&, round] {
                // Runs when the codes are about to be written, so reading the marks from the disk
                // shows whether they got there first.
                found.emplace_back("codes " + round, *readFile(temp / "marks"));
                return "codes " + round;
            });
        }
        // Makes sure that the first marks are being written before the later rounds are queued.
        if (round == "1") started.get_future().wait();
    }
    gate.set_value();
    writer.drain();
    // Rounds 2 and 3 replaced the waiting codes of the earlier ones, so they are written once,
    // after the marks of the same round.
    EXPECT_THAT(found, testing::ElementsAre(std::pair{"codes 3", "marks 3"}));

    const auto together = folder.together();
    folder.write("held", "x");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(temp / "held")) << "a group is written only once it is whole";
    // Draining writes the file even though the group is still open.
    writer.drain();
    EXPECT_EQ(*readFile(temp / "held"), "x");
}

TEST_F(Storage, PreferencesKeepTheirValuesAndKindsOverARestart) {
    {
        const auto data = open();
        Preferences stored(data->account());
        // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
        // applied after the literal.
        stored.setInt("Solved It Ball", -2147483647 - 1);
        stored.setFloat("whole", 2);
        stored.setFloat("volume", 0.17f);
        stored.setFloat("endless", INFINITY);
        stored.setText("0", "à\n\"");
        stored.setInt("gone", 1);
        stored.flush();
        // Removed after the flush, so this change must be saved by the time the block ends.
        stored.remove("gone");
    }
    const auto data = open();
    const Preferences stored(data->account());
    EXPECT_EQ(stored.getInt("Solved It Ball"), -2147483647 - 1);
    EXPECT_EQ(stored.getFloat("whole"), 2);
    EXPECT_EQ(stored.getFloat("volume"), 0.17f);
    // JSON has no infinity, so a very large number will do.
    EXPECT_GT(stored.getFloat("endless"), 1e38f);
    EXPECT_EQ(stored.getText("0"), "à\n\"");
    // The value 2 was stored as a float and must not turn into an int on reading, even though it
    // is whole.
    EXPECT_EQ(stored.getInt("whole", 7), 7);
    EXPECT_FALSE(stored.has("gone"));
    EXPECT_FALSE(stored.has("Volume"));
}

TEST_F(Storage, DamagedPreferencesAreReportedAndKeptEachTime) {
    const auto data = open();
    const auto path = data->account().pathOf("preferences.json");
    // The first text is cut short; the second is well-formed JSON, but a list is no preference
    // value. The second copy gets a number so that it does not overwrite the first.
    for (const auto& [damage, keptAs] :
         {std::pair{R"({"coins": 5)", ".damaged"}, {R"({"coins": [5]})", ".damaged.2"}}) {
        std::ofstream(path) << damage;
        const test::LogCapture log;
        Preferences stored(data->account());
        EXPECT_FALSE(stored.has("coins"));
        stored.setInt("coins", 1);
        stored.flush();
        data->drain();
        EXPECT_THAT(log.text(), HasSubstr("preferences.json is damaged"));
        EXPECT_EQ(*readFile(path.string() + keptAs), damage);
    }
}

TEST_F(Storage, AFolderServesOneGameAndEachServiceHasItsOwnDeviceId) {
    auto first = open();
    const std::string embeddedId = first->deviceId();
    EXPECT_THAT(DataFolder::open(temp.path()).failure().message, HasSubstr("another Pinvale"));
    EXPECT_THAT(DataFolder::open(temp / "lock" / "below").failure().message, HasSubstr("cannot write"));
    // Gives up the folder, so the openings below succeed.
    first.reset();

    EXPECT_EQ(open()->deviceId(), embeddedId);
    const std::string serverId = open("http://a.example:80")->deviceId();
    EXPECT_NE(serverId, embeddedId);
    // A trailing slash still means the same service.
    EXPECT_EQ(open("http://a.example:80/")->deviceId(), serverId);
    // A dot and a dash must not end up as the same folder name.
    EXPECT_NE(open("http://a-example:80")->deviceId(), serverId);
}

TEST_F(Storage, AServiceIdThatIsNotOneMovesNothing) {
    using enum DataFolder::Adoption;
    EXPECT_EQ(open()->adoptService("0123456789abcdef0123456789abcdef"), Kept) << "the embedded service's own folder";
    auto folder = open("http://a.example:80");
    const auto before = folder->account().path();
    // Empty, climbing out of the folder, in capitals, or a reserved word: none is 32 lowercase
    // hexadecimal digits, as the id accepted below is.
    for (const char* bad : {"", "..", "../../elsewhere", "0123456789ABCDEF0123456789ABCDEF", "embedded"}) {
        EXPECT_EQ(folder->adoptService(bad), Kept) << bad;
    }
    EXPECT_EQ(folder->account().path(), before);
    EXPECT_EQ(folder->adoptService("0123456789abcdef0123456789abcdef"), Moved);
    EXPECT_EQ(folder->account().path(), temp / "services/0123456789abcdef0123456789abcdef");
}

} // namespace
} // namespace pinvale
