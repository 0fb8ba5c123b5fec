#include <fstream>
#include <regex>

#include "platform/core/Random.h"
#include "support/GameTest.h"

namespace pinvale::test {
namespace {

namespace fs = std::filesystem;

/// PINVALE_MONKEY_SEEDS=20 makes this a long run.
int seedCount() {
    const char* asked = std::getenv("PINVALE_MONKEY_SEEDS");
    return asked ? std::atoi(asked) : 2;
}

class AbuseTest : public GameTest {
protected:
    /// Presses what looks like a way out, as a lost player would, and now and then anything else.
    bool findsTheStartScreen() {
        static const std::regex wayOut("close|home|back|leave|quit|cancel|dismiss|done|claim|skipTutorial",
                                       std::regex::icase);
        Random random(1);
        for (int tries = 0; tries < 300 && !canTap("versus"); ++tries) {
            auto choices = controls();
            auto exits = choices;
            std::erase_if(exits, [](const auto& control) { return !std::regex_search(control.name, wayOut); });
            if (!exits.empty() && tries % 5 != 4) choices = exits;
            if (!choices.empty()) tap(choices[random.range(0, static_cast<int>(choices.size()))].position);
            wait(1);
        }
        return canTap("versus");
    }

    void runMonkey(int seed, bool curator) {
        constexpr int rounds = 10;
        const TempFolder own;
        options.engine.dataFolder = own.path();
        options.engine.seed = seed;
        curator ? bootAsCurator() : boot();
        failServiceCalls(seed % 2 == 0 ? 0.2 : 0);
        for (int round = 0; round < rounds; ++round) {
            monkey(500);
            if (findsTheStartScreen()) continue;
            ADD_FAILURE() << "a dead end with seed " << seed << ": " << testing::PrintToString(texts());
            break;
        }
        quit();
    }
};

TEST_F(AbuseTest, APlayerWhoPressesAnythingCanAlwaysGetHome) {
    for (int seed = 1; seed <= seedCount(); ++seed) runMonkey(seed, false);
}

TEST_F(AbuseTest, SoCanACurator) {
    for (int seed = 1; seed <= seedCount(); ++seed) runMonkey(seed, true);
}

TEST_F(AbuseTest, TheGameStartsWhicheverOfItsFilesIsDamaged) {
    boot();
    monkey(1500);
    quit();
    const TempFolder sound;
    fs::copy(folder.path(), sound.path(), fs::copy_options::recursive);

    for (const auto& entry : fs::recursive_directory_iterator(sound.path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path name = fs::relative(entry, sound.path());
        for (const bool noise : {false, true}) {
            SCOPED_TRACE(name.string() + (noise ? " as noise" : " cut short"));
            fs::remove_all(folder.path());
            fs::copy(sound.path(), folder.path(), fs::copy_options::recursive);
            fs::resize_file(folder.path() / name, entry.file_size() / 2);
            if (noise) {
                Random random(7);
                std::ofstream file(folder.path() / name, std::ios::binary);
                for (int i = 0; i < 4096; ++i) file.put(static_cast<char>(random.range(0, 256)));
            }
            EXPECT_NO_THROW(boot());
            EXPECT_TRUE(findsTheStartScreen());
            quit();
        }
    }
}

} // namespace
} // namespace pinvale::test
