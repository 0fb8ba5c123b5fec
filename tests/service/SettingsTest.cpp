/*
 * Checks that bad settings are refused with a message that names the mistake, and that the known
 * settings, the shipped settings.json and the table in the guide agree. The first test goes
 * through `Admin` and a database, to see that a refusal leaves the stored value alone; the second
 * calls the check directly, as only the verdict matters there. The last two compare the list of
 * known settings with the files, so a setting added in one place only makes them fail.
 */
#include <nlohmann/json.hpp>

#include "platform/core/Paths.h"
#include "platform/storage/Files.h"
#include "service/ServiceFixture.h"
#include "service/rules/KnownSettings.h"

namespace pinvale::test {
namespace {

struct Refused {
    const char* key;
    const char* value;
    // Part of the expected message; the tests look for it anywhere in the text.
    const char* why;
};

std::optional<std::string> valueOf(service::Admin& admin, const std::string& key) {
    for (const service::SettingValue& setting : admin.settings()) {
        if (setting.key == key) return setting.value;
    }
    // Tells a key that is not listed from one whose value is empty.
    return std::nullopt;
}

} // namespace

TEST(Settings, AMistakeIsRefusedAndKeepsTheValueBefore) {
    const TempFolder folder;
    const SystemClock clock;
    service::Admin admin(folder / "db", clock);
    // From the outside in: an unknown key, a value of the wrong kind, text that is not JSON, JSON
    // of the wrong shape, and JSON that lacks a field or an entry.
    const Refused mistakes[] = {
        {"dailyPostLimt", "3", "nothing reads a setting dailyPostLimt"},
        {"dailyPostLimit", "five", "dailyPostLimit must be integer"},
        {"postingAllowed", "2", "postingAllowed must be 0 or 1"},
        {"maxStartTime", "soon", "maxStartTime must be number"},
        {"rankSettings", R"({"iron": 1)", "rankSettings is not valid JSON"},
        {"rankSettings", "[1, 2]", "rankSettings must be a JSON object"},
        {"rankSettings", R"({"iron": 1, "bronze": 2})", "rankSettings lacks its field silver"},
        {"skinPrices", R"({"BeachBall": "cheap"})", "skinPrices lacks its entry DefaultBall"},
        {"categories", R"({"easy": {"name": "Easy"}})", "categories entry easy lacks its field color"},
    };
    for (const Refused& mistake : mistakes) {
        SCOPED_TRACE(mistake.value);
        // For the misspelt key this is nothing, and it must still be nothing afterwards: a refused
        // key must not be added.
        const auto before = valueOf(admin, mistake.key);
        EXPECT_THAT([&] { admin.setSetting(mistake.key, mistake.value); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.why)));
        EXPECT_EQ(valueOf(admin, mistake.key), before);
    }

    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"dailyPostLimit", "3"},
             {"postingAllowed", "0"},
             {"maxStartTime", "12.5"},
             {"developerMessage", "Back at six"},
             {"rankSettings", R"({"iron":1,"bronze":2,"silver":3,"gold":4,"platinum":5,"diamond":6})"},
         }) {
        EXPECT_THAT(admin.setSetting(key, value), HasSubstr("set " + key));
        // Compares text, so the JSON value must come back character for character, without being
        // formatted anew.
        EXPECT_EQ(valueOf(admin, key), value);
    }
}

TEST(Settings, ValuesOutOfTheirRangeAreRefused) {
    // The messages lead to the faulty spot inside nested JSON: in `wheelSettings` the only reward
    // is called element 1, so elements are counted from one.
    const Refused mistakes[] = {
        {"waitForModeration", "7", "waitForModeration must be integer, from 0 to 2"},
        {"titleDataRefreshPeriod", "0", "titleDataRefreshPeriod must be integer, at least 1"},
        {"titleDataRefreshPeriod", "-5", "at least 1"},
        {"membersCheckRefreshRate", "0", "membersCheckRefreshRate must be number, above 0"},
        {"multiplayerEnabled", "5", "multiplayerEnabled must be integer, from -2 to 1"},
        {"roomWindow", "-3", "roomWindow must be integer, at least -1"},
        {"basicSettings", R"({"adsRefreshRateAndroid": 60, "adsRefreshRateIOS": 5})",
         "basicSettings field adsRefreshRateIOS must be integer, at least 30"},
        {"dailySpeedrunRewards", R"({"firstPlace": "x", "secondPlace": 2, "thirdPlace": 1, "top10": 0})",
         "dailySpeedrunRewards field firstPlace must be integer, at least 0"},
        {"skinPrices", R"({"DefaultBall": 0})", "skinPrices lacks its entry BeachBall"},
        {"matchSettings", R"({"matchEnabled": "on", "matches": {}, "pollTime": 2, "joinTime": 3, "maxStartTime": 20})",
         "matchSettings field matchEnabled must be true or false"},
        {"matchSettings", R"({"matchEnabled": true, "matches": {"Low": -5}, "pollTime": 2, "joinTime": 3,
          "maxStartTime": 20})",
         "matchSettings field matches entry Low must be integer, at least 0"},
        {"wheelSettings", R"({"rewardsVersion": 1, "rewards": [{"type": 9}]})",
         "wheelSettings field rewards element 1 field type must be one of `coins`"},
        {"wheelSettings", R"({"rewardsVersion": 1, "rewards": [{"type": "gold"}]})", "field type must be one of"},
    };
    for (const Refused& mistake : mistakes) {
        SCOPED_TRACE(mistake.value);
        EXPECT_THAT([&] { service::settings::check(mistake.key, mistake.value); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(mistake.why)));
    }
    // Values at the very edge of what is allowed: 2 is the most for `waitForModeration`, and -1
    // and -2 are the least for `roomWindow` and `multiplayerEnabled`. `membersCheckRefreshRate`
    // has no least value, only the rule of being above 0, so 0.5 passes.
    for (const auto& [key, value] : {std::pair{"waitForModeration", "2"},
                                     {"roomWindow", "-1"},
                                     {"membersCheckRefreshRate", "0.5"},
                                     {"multiplayerEnabled", "-2"}}) {
        EXPECT_NO_THROW(service::settings::check(key, value)) << key;
    }
}

/// The guide's table of settings is the one that the list of known settings and the shipped values give.
TEST(Settings, TheGuideShowsEverySettingWithItsRange) {
    const auto shipped = nlohmann::ordered_json::parse(*readFile(assetPath("service") / "settings.json"));
    std::string expected;
    for (const service::settings::Known& setting : service::settings::known()) {
        // `at` throws for a known setting that the shipped file lacks, which fails the test.
        const auto& value = shipped.at(std::string(setting.key));
        // `dump` would put quotes around a string, so strings are taken as they are: the JSON
        // string "3" is shown as 3.
        const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
        // Objects and arrays are too long for a table cell, and an empty one would look like a
        // mistake, so both get a word instead.
        const std::string shown = value.is_structured() ? "(JSON)" : text.empty() ? "empty" : text;
        expected += fmt::format("| `{}` | {} | {} | {} |\n", setting.key, service::settings::describe(setting.value),
                                shown, setting.meaning);
    }
    // `canonical` removes the trailing dot and resolves links. Without it, `parent_path` would
    // strip just the dot and stay in the assets folder instead of going up to the one that holds
    // `docs`.
    const auto guide = readFile(std::filesystem::canonical(assetPath(".")).parent_path() / "docs" / "server.md");
    ASSERT_TRUE(guide);
    constexpr std::string_view header = "| Key | Kind | Shipped | Meaning |\n|---|---|---|---|\n";
    const std::size_t begin = guide->find(header);
    ASSERT_NE(begin, std::string::npos);
    const std::size_t rows = begin + header.size();
    // The table ends at the first blank line, and the added 1 keeps the newline of its last row:
    // with rows from 100 and the blank line found at 400, 301 characters are compared. Without a
    // blank line the unsigned sum wraps round to a huge count, and `substr` takes the rest of the
    // guide. Rows must match in order as well as in wording.
    EXPECT_EQ(guide->substr(rows, guide->find("\n\n", rows) + 1 - rows), expected);
}

TEST(Settings, TheShippedSettingsAreEveryKnownOneAndReadable) {
    const auto shipped = nlohmann::ordered_json::parse(*readFile(assetPath("service") / "settings.json"));
    std::set<std::string> keys;
    for (const auto& [key, value] : shipped.items()) {
        keys.insert(key);
        // The check takes a setting as text, so a JSON string is passed without its quotes and
        // anything else as its JSON form.
        EXPECT_NO_THROW(service::settings::check(key, value.is_string() ? value.get<std::string>() : value.dump()))
            << key;
    }
    for (const service::settings::Known& setting : service::settings::known()) {
        EXPECT_TRUE(keys.contains(std::string(setting.key))) << setting.key;
        EXPECT_FALSE(setting.meaning.empty()) << setting.key;
    }
    // The loop above finds each known key among the shipped ones; equal counts then rule out a
    // shipped key that is not known.
    EXPECT_EQ(keys.size(), service::settings::known().size());
}

} // namespace pinvale::test
