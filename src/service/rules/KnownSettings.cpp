#include "service/rules/KnownSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/core/Numbers.h"
#include "service/Refusal.h"

namespace pinvale::service::settings {
namespace {

using enum Kind;
using Json = nlohmann::json;

std::vector<Known> makeCatalogue() {
    return {
        {"serviceActive", Switch, "0 turns the online features of every game off"},
        {"developerMessage", Text, "a message shown at start, see messageNumber"},
        {"messageNumber", Integer, "raise it to show developerMessage again"},
        {"messageImportance", Integer, "in how many runs of each game the message is shown"},
        {"titleDataRefreshPeriod", Integer,
         "minutes between two reads of these settings by a running game; at least 1"},
        {"postingAllowed", Switch, "0 stops players from publishing levels; curators still can"},
        {"dailyPostLimit", Integer, "levels a player may publish a day; 0 or less for no limit; curators have none"},
        {"requiredProgress", Integer, "built-in levels a player must have solved to publish"},
        {"levelLenghtLimit", Integer, "the longest level code that may be published; 0 or less for no limit"},
        {"obstaclesLimit", Integer, "the most objects in a published level; 0 or less for no limit"},
        {"ObjectsInDP", Integer, "object names that a published level's entry lists"},
        {"waitForModeration", Integer, "the moderation state of a new level: 0 none, 1 awaiting review, 2 approved"},
        {"moderationTime", Integer, "minutes that a new level stays out of the feeds"},
        {"usernameChangeLimit", Integer, "days between two changes of a display name"},
        {"displayNameAlwaysRequired", Switch, "1 asks every player for a display name at sign-in"},
        {"maxLikesPerPlayer", Integer, "the newest likes that a player's file on the server keeps"},
        {"getItemsChunk", Integer, "liked levels fetched in one request"},
        {"updateLikesRate", Integer, "new likes that a game gathers before it sends them"},
        {"maxLikesLocalData", Integer, "the newest likes that a game keeps on the device"},
        {"searchPageLenght", Integer, "levels in one page of a feed"},
        {"searchItemsCount", Integer, "the most levels that a feed asks for"},
        {"currentCodeTimeCriteria", Number, "seconds on a level before it counts as the last one played"},
        {"freeLikesPerSessionLimit", Integer, "likes in one run of the game before each further one asks for an ad"},
        {"freeReportsPerSessionLimit", Integer,
         "reports in one run of the game before each further one asks for an ad"},
        {"adTrigerNumber", Integer, "kept, not used"},
        {"ugcProperty1", Text, "a text that the game adds to each published level"},
        {"ugcProperty2", Text, "a second such text"},
        {"ugcTag1", Text, "kept, not used"},
        {"ugcTag2", Text, "kept, not used"},
        {"discordLink", Text, "the address behind the community button"},
        {"creatorTimeFactor", Number, "kept, not used"},
        {"dailySpeedrunAllowed", Switch, "0 hides the daily speedrun"},
        {"durationInHours", Integer, "hours of a daily speedrun"},
        {"dailySpeedrunAdsNeeded", Integer, "kept, not used"},
        {"dailySpeedrunRewards",
         Record,
         "coins for the places of a daily speedrun",
         {"firstPlace", "secondPlace", "thirdPlace", "top10"}},
        {"levelOfTheDayAllowed", Switch, "0 hides the level of the day"},
        {"levelOfTheDayDuration", Integer, "hours of a level of the day"},
        {"checkForNewLOTDTime", Number, "seconds between two checks for a newer level of the day"},
        {"lotdTime", Integer, "kept, not used"},
        {"dailySpeedrunTimeInMinutes", Integer, "kept, not used"},
        {"categories", Table, "kept, not used: names of level categories", {"name", "color", "size"}},
        {"multiplayerEnabled", Integer, "rooms: 1 open, 0 closed, -1 joining only, -2 none"},
        {"roomWindow", Integer, "room names that a host cycles through; 0 for no bound, -1 for always the same"},
        {"maxStartTime", Number, "seconds of a private room's start window"},
        {"membersCheckRefreshRate", Number, "seconds between two reads of a room's players; above 0"},
        {"leaderboardWaitTime", Number, "seconds that a room waits for the results; above 0"},
        {"leaderboardRefreshTime", Number, "seconds between two reads of a room's results"},
        {"roomsRefreshRate", Number, "seconds between two reads of the open rooms"},
        {"startLevelIndex", Integer, "the first built-in level that a room may draw"},
        {"endLevelIndex", Integer, "the built-in level after the last that a room may draw"},
        {"matchSettings",
         Record,
         "two-player matches: switch, queues with their fees, and times in seconds",
         {"matchEnabled", "matches", "pollTime", "joinTime", "maxStartTime"}},
        {"bonusSetback", Number, "bounces taken off a player's average for the first classic room"},
        {"multiplySettings",
         Record,
         "the two offers of the classic mode's multiplier",
         {"rate", "text1", "factor1", "bounces1", "time1", "text2", "factor2", "bounces2", "time2"}},
        {"rankSettings", Record, "XP for each rank", {"iron", "bronze", "silver", "gold", "platinum", "diamond"}},
        {"basicSettings",
         Record,
         "seconds before the first ad; only the second is used, at least 30",
         {"adsRefreshRateAndroid", "adsRefreshRateIOS"}},
        {"rewardSettings",
         Record,
         "coins for an ad, the most that a skip pays, and coin ads a day",
         {"adRewardedAmount", "skipRewardAmount", "coinsWatchLimit"}},
        {"reviewSettings",
         Record,
         "the item that holds the game's ratings, and minutes before the prompt",
         {"reviewID", "reviewTime"}},
        {"advancedSettings",
         Record,
         "prizes of the classic rooms, prices, and XP for levels, days and classic runs",
         {"prize1",
          "prize2",
          "prize3",
          "prize4",
          "prize5",
          "prize6",
          "prize7",
          "prize8",
          "prize9",
          "prize10",
          "prize11",
          "prize12",
          "prize13",
          "prize14",
          "prize15",
          "prize16",
          "prize17",
          "prize18",
          "prize19",
          "prize20",
          "speedrunSecondPrice",
          "streakFreezePrice",
          "glitchBallGoal",
          "levelsXP",
          "levelsXPMax",
          "lotdXP",
          "lotdXPMax",
          "classicXP",
          "classicXPMax"}},
        {"skinPrices", Table, "the coin price of each item of the shop, in the order of its tiles"},
        {"wheelSettings", Record, "the sectors of the daily prize wheel", {"rewardsVersion", "rewards"}},
    };
}

void requireRecord(std::string_view key, const Json& record, const std::vector<std::string_view>& fields) {
    require(record.is_object(), ErrorCode::Invalid, fmt::format("{} must be a JSON object", key));
    for (const std::string_view field : fields) {
        require(record.contains(field), ErrorCode::Invalid, fmt::format("{} lacks its field {}", key, field));
    }
}

void checkJson(const Known& setting, std::string_view value) {
    const Json json = Json::parse(value, nullptr, false);
    require(!json.is_discarded(), ErrorCode::Invalid, fmt::format("{} is not valid JSON", setting.key));
    if (setting.kind == Record) return requireRecord(setting.key, json, setting.fields);

    require(json.is_object(), ErrorCode::Invalid, fmt::format("{} must be a JSON object", setting.key));
    for (const auto& [name, entry] : json.items()) {
        const std::string where = fmt::format("{} entry {}", setting.key, name);
        if (setting.fields.empty()) {
            require(entry.is_number(), ErrorCode::Invalid, where + " must be a number");
        } else {
            requireRecord(where, entry, setting.fields);
        }
    }
}

} // namespace

const std::vector<Known>& known() {
    static const std::vector<Known> catalogue = makeCatalogue();
    return catalogue;
}

const Known* find(std::string_view key) {
    const auto found = std::ranges::find(known(), key, &Known::key);
    return found == known().end() ? nullptr : &*found;
}

std::string_view nameOf(Kind kind) {
    constexpr std::string_view names[] = {"integer", "0 or 1", "number", "text", "JSON record", "JSON table"};
    return names[static_cast<int>(kind)];
}

void check(std::string_view key, std::string_view value) {
    const Known* setting = find(key);
    require(setting, ErrorCode::NotFound, fmt::format("nothing reads a setting {}; `admin settings` lists them", key));
    const auto refuseUnless = [&](bool readable) {
        require(readable, ErrorCode::Invalid, fmt::format("{} must be {}", key, nameOf(setting->kind)));
    };
    switch (setting->kind) {
    case Integer:
        return refuseUnless(parseInt(value).has_value());
    case Switch:
        return refuseUnless(value == "0" || value == "1");
    case Number:
        return refuseUnless(parseDouble(value).has_value());
    case Text:
        return;
    case Record:
    case Table:
        return checkJson(*setting, value);
    }
}

} // namespace pinvale::service::settings
