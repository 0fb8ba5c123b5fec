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
    const char* why;
};

std::optional<std::string> valueOf(service::Admin& admin, const std::string& key) {
    for (const service::SettingValue& setting : admin.settings()) {
        if (setting.key == key) return setting.value;
    }
    return std::nullopt;
}

} // namespace

TEST(Settings, AMistakeIsRefusedAndKeepsTheValueBefore) {
    const TempFolder folder;
    const SystemClock clock;
    service::Admin admin(folder / "db", clock);
    const Refused mistakes[] = {
        {"dailyPostLimt", "3", "nothing reads a setting dailyPostLimt"},
        {"dailyPostLimit", "five", "dailyPostLimit must be integer"},
        {"postingAllowed", "2", "postingAllowed must be 0 or 1"},
        {"maxStartTime", "soon", "maxStartTime must be number"},
        {"rankSettings", R"({"iron": 1)", "rankSettings is not valid JSON"},
        {"rankSettings", "[1, 2]", "rankSettings must be a JSON object"},
        {"rankSettings", R"({"iron": 1, "bronze": 2})", "rankSettings lacks its field silver"},
        {"skinPrices", R"({"BeachBall": "cheap"})", "skinPrices entry BeachBall must be a number"},
        {"categories", R"({"easy": {"name": "Easy"}})", "categories entry easy lacks its field color"},
    };
    for (const Refused& mistake : mistakes) {
        SCOPED_TRACE(mistake.value);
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
             {"skinPrices", R"({"BeachBall": 10})"},
             {"rankSettings", R"({"iron":1,"bronze":2,"silver":3,"gold":4,"platinum":5,"diamond":6})"},
         }) {
        EXPECT_THAT(admin.setSetting(key, value), HasSubstr("set " + key));
        EXPECT_EQ(valueOf(admin, key), value);
    }
}

TEST(Settings, TheShippedSettingsAreEveryKnownOneAndReadable) {
    const auto shipped = nlohmann::ordered_json::parse(*readFile(assetPath("service") / "settings.json"));
    std::set<std::string> keys;
    for (const auto& [key, value] : shipped.items()) {
        keys.insert(key);
        EXPECT_NO_THROW(service::settings::check(key, value.is_string() ? value.get<std::string>() : value.dump()))
            << key;
    }
    for (const service::settings::Known& setting : service::settings::known()) {
        EXPECT_TRUE(keys.contains(std::string(setting.key))) << setting.key;
        EXPECT_FALSE(setting.meaning.empty()) << setting.key;
    }
    EXPECT_EQ(keys.size(), service::settings::known().size());
}

} // namespace pinvale::test
