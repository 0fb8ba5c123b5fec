/*
 * Holds a catalogue of settings, each with its key, the shape of its value and its meaning, and
 * uses that one description both to check a value and to put its rule into words. `check` looks
 * the key up, tests plain kinds directly on the text, and parses the others as JSON, which
 * `checkJson` walks along the nested `Value` tree. `describe` walks the same tree to word the
 * refusals, so a new setting needs just an entry in the catalogue, while a new `Kind` needs a case
 * in `checkJson` and `describe`, and in `check` if its text is not JSON.
 */
#include "service/rules/KnownSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "service/Refusal.h"

namespace pinvale::service::settings {
namespace {

using enum Kind;
using Json = nlohmann::json;

// Leaves `most` at infinity, which the checks and descriptions take as no upper bound.
Range atLeast(double least) {
    return {.least = least};
}

// The bound itself is refused: `above(0)` takes 0.5 but not 0, as suits periods and factors that
// must not be zero.
Range above(double least) {
    return {.least = least, .leastIncluded = false};
}

// Both ends are included, so `between(0, 2)` takes 0, 1 and 2 for an integer.
Range between(double least, double most) {
    return {.least = least, .most = most};
}

// Without a range any integer passes, negative ones too, which the limits need whose "0 or less"
// means no limit.
Value integer(Range range = {}) {
    return {Integer, range};
}

Value number(Range range = {}) {
    return {Number, range};
}

const Value text{Text};
const Value onOff{Switch};
const Value count = integer(atLeast(0));

// Each of the fields is mandatory when the value is checked; there is no way to mark one as
// optional.
Value record(std::vector<Field> fields) {
    return {Record, {}, std::move(fields)};
}

/// The same value under each name.
std::vector<Field> each(const std::vector<std::string_view>& names, const Value& value) {
    std::vector<Field> fields;
    // The fields keep views of the names, not copies, so the names must outlive the catalogue, as
    // string literals do.
    for (const std::string_view name : names) fields.push_back({name, value});
    return fields;
}

/// A table whose entries are each `entry`, and which names each of `required`.
Value table(const Value& entry, const std::vector<std::string_view>& required = {}) {
    // The required names are stored as `fields`, but the values are checked against `entry`, which
    // applies to every key, required or not.
    return {Table, {}, each(required, entry), {entry}};
}

// `entry` must hold exactly one value here, because the checks and descriptions read its front
// without testing for an empty vector.
Value list(const Value& entry) {
    return {List, {}, {}, {entry}};
}

/// The shop shows only the items that its price table names.
const std::vector<std::string_view> shopItems{
    "DefaultBall", "BeachBall",    "TennisBall",  "Melon",        "CandyBall",
    "Basketball",  "Planet",       "Eyeball",     "DiscoBall",    "Galaxy",
    "Spider",      "Vampire",      "CrackedBall", "SolvedItBall", "Watch",
    "8Ball",       "HotBall",      "HotterBall",  "FireBall",     "Donut",
    "OldBall",     "DiamondBall_", "GlitchBall",  "SWheelBall",   "DefaultSwingingBall",
    "Ornaments",   "Lantern",      "Widow",       "DefaultBg",    "SunsetBg",
    "OceanBg",     "HalloweenBg",  "IronBg",      "BronzeBg",     "SilverBg",
    "GoldBg",      "PlatinumBg",   "DiamondBg"};

/// The kinds of a prize wheel's sectors, by name or number.
Value wheelRewardKind() {
    const std::vector<std::string_view> names{"coins",       "skin",    "speedrunSeconds",
                                              "streakFreze", "nothing", "misteryBall"};
    // The highest number follows from the count of names: six names give 0 to 5. Adding a name at
    // the end widens the range by itself, while inserting one earlier shifts the numbers of those
    // after it.
    return {Choice, between(0, static_cast<double>(names.size()) - 1), {}, {}, names};
}

// Keys are compared exactly, letter case included, so a key here must be spelled just as its
// reader spells it. The order of the entries is the order in which `known` hands them out.
std::vector<Known> makeCatalogue() {
    return {
        {"serviceActive", onOff, "0 turns the online features of every game off"},
        {"developerMessage", text, "a message shown at start, see messageNumber"},
        {"messageNumber", count, "raise it to show developerMessage again"},
        {"messageImportance", count, "in how many runs of each game the message is shown"},
        {"titleDataRefreshPeriod", integer(atLeast(1)),
         "minutes between two reads of these settings by a running game"},
        {"postingAllowed", onOff, "0 stops players from publishing levels; curators still can"},
        {"dailyPostLimit", integer(), "levels a player may publish a day; 0 or less for no limit; curators have none"},
        {"requiredProgress", count, "built-in levels a player must have solved to publish"},
        {"levelLenghtLimit", integer(), "the longest level code that may be published; 0 or less for no limit"},
        {"obstaclesLimit", integer(), "the most objects in a published level; 0 or less for no limit"},
        {"ObjectsInDP", count, "object names that a published level's entry lists"},
        {"waitForModeration", integer(between(0, 2)),
         "the moderation state of a new level: 0 none, 1 awaiting review, 2 approved"},
        {"moderationTime", count, "minutes that a new level stays out of the feeds"},
        {"usernameChangeLimit", count, "days between two changes of a display name"},
        {"sessionLifetimeDays", integer(atLeast(1)), "days without use after which a game must sign in again"},
        {"displayNameAlwaysRequired", onOff, "1 asks every player for a display name at sign-in"},
        {"maxLikesPerPlayer", integer(atLeast(1)), "the newest likes that a player's file on the server keeps"},
        {"getItemsChunk", integer(atLeast(1)), "liked levels fetched in one request"},
        {"updateLikesRate", integer(atLeast(1)), "new likes that a game gathers before it sends them"},
        {"maxLikesLocalData", integer(atLeast(1)), "the newest likes that a game keeps on the device"},
        {"searchPageLenght", integer(atLeast(1)), "levels in one page of a feed"},
        {"searchItemsCount", integer(atLeast(1)), "the most levels that a feed asks for"},
        {"currentCodeTimeCriteria", number(atLeast(0)), "seconds on a level before it counts as the last one played"},
        {"freeLikesPerSessionLimit", count, "likes in one run of the game before each further one asks for an ad"},
        {"freeReportsPerSessionLimit", count, "reports in one run of the game before each further one asks for an ad"},
        {"adTrigerNumber", count, "kept, not used"},
        {"ugcProperty1", text, "a text that the game adds to each published level"},
        {"ugcProperty2", text, "a second such text"},
        {"ugcTag1", text, "kept, not used"},
        {"ugcTag2", text, "kept, not used"},
        {"discordLink", text, "the address behind the community button"},
        {"creatorTimeFactor", number(atLeast(0)), "kept, not used"},
        {"dailySpeedrunAllowed", onOff, "0 hides the daily speedrun"},
        {"durationInHours", integer(atLeast(1)), "hours of a daily speedrun"},
        {"dailySpeedrunAdsNeeded", count, "kept, not used"},
        {"dailySpeedrunRewards", record(each({"firstPlace", "secondPlace", "thirdPlace", "top10"}, count)),
         "coins for the places of a daily speedrun"},
        {"levelOfTheDayAllowed", onOff, "0 hides the level of the day"},
        {"levelOfTheDayDuration", integer(atLeast(1)), "hours of a level of the day"},
        {"checkForNewLOTDTime", number(above(0)), "seconds between two checks for a newer level of the day"},
        {"lotdTime", count, "kept, not used"},
        {"dailySpeedrunTimeInMinutes", count, "kept, not used"},
        {"categories", table(record({{"name", text}, {"color", text}, {"size", number(atLeast(0))}})),
         "kept, not used: names of level categories"},
        {"multiplayerEnabled", integer(between(-2, 1)),
         "rooms: 1 (or 0) open, -1 only for players whose multiplayerPermission is not 0, -2 none"},
        {"roomWindow", integer(atLeast(-1)),
         "room names that a host cycles through; 0 for no bound, -1 for always the same"},
        {"maxStartTime", number(above(0)), "seconds of a private room's start window"},
        {"membersCheckRefreshRate", number(above(0)), "seconds between two reads of a room's players"},
        {"leaderboardWaitTime", number(above(0)), "seconds that a room waits for the results"},
        {"leaderboardRefreshTime", number(above(0)), "seconds between two reads of a room's results"},
        {"roomsRefreshRate", number(above(0)), "seconds between two reads of the open rooms"},
        {"startLevelIndex", count, "the first built-in level that a room may draw"},
        {"endLevelIndex", integer(atLeast(1)), "the built-in level after the last that a room may draw"},
        {"matchSettings",
         record({{"matchEnabled", {Boolean}},
                 {"matches", table(count)},
                 {"pollTime", number(above(0))},
                 {"joinTime", number(atLeast(0))},
                 {"maxStartTime", number(above(0))}}),
         "two-player matches: switch, queues with their fees, and times in seconds"},
        {"bonusSetback", number(atLeast(0)), "bounces taken off a player's average for the first classic room"},
        {"multiplySettings",
         record({{"rate", count},
                 {"text1", text},
                 {"factor1", number(above(0))},
                 {"bounces1", integer(atLeast(1))},
                 {"time1", number(above(0))},
                 {"text2", text},
                 {"factor2", number(above(0))},
                 {"bounces2", integer(atLeast(1))},
                 {"time2", number(above(0))}}),
         "the two offers of the classic mode's multiplier"},
        {"rankSettings", record(each({"iron", "bronze", "silver", "gold", "platinum", "diamond"}, count)),
         "XP for each rank"},
        {"basicSettings", record({{"adsRefreshRateAndroid", count}, {"adsRefreshRateIOS", integer(atLeast(30))}}),
         "seconds before the first ad; only the second is used"},
        {"rewardSettings", record(each({"adRewardedAmount", "skipRewardAmount", "coinsWatchLimit"}, count)),
         "coins for an ad, the most that a skip pays, and coin ads a day"},
        {"reviewSettings", record({{"reviewID", text}, {"reviewTime", count}}),
         "the item that holds the game's ratings, and minutes before the prompt"},
        {"advancedSettings",
         record(each({"prize1",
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
                      "classicXPMax"},
                     count)),
         "prizes of the classic rooms, prices, and XP for levels, days and classic runs"},
        {"skinPrices", table(count, shopItems), "the coin price of each item of the shop, in the order of its tiles"},
        {"wheelSettings",
         record({{"rewardsVersion", count},
                 {"rewards", list(record({{"type", wheelRewardKind()},
                                          {"amount", count},
                                          {"name", text},
                                          {"color", record(each({"r", "g", "b", "a"}, number(between(0, 1))))},
                                          {"size", number(above(0))}}))}}),
         "the sectors of the daily prize wheel"},
    };
}

// Gives the tail of a description, starting with its comma: `atLeast(1)` gives ", at least 1",
// `above(0)` gives ", above 0", `between(-2, 1)` gives ", from -2 to 1", and a range without
// bounds gives nothing.
std::string describe(const Range& range) {
    const bool bounded = std::isfinite(range.least), capped = std::isfinite(range.most);
    if (bounded && capped) return fmt::format(", from {} to {}", range.least, range.most);
    if (bounded) return fmt::format(", {} {}", range.leastIncluded ? "at least" : "above", range.least);
    if (capped) return fmt::format(", at most {}", range.most);
    return "";
}

// These kinds have descriptions that may themselves contain commas, semicolons and names.
bool isComposite(const Value& value) {
    return value.kind == Record || value.kind == Table || value.kind == List;
}

/// Within another value, a composite one is put in brackets, so that its fields cannot be taken for the outer ones.
std::string describeWithin(const Value& value) {
    return isComposite(value) ? "(" + describe(value) + ")" : describe(value);
}

/// Fields of the same value share one description: "`a`, `b`: integer, at least 0".
std::string describeFields(const std::vector<Field>& fields) {
    std::vector<std::string> groups;
    // Only neighbours are grouped, so the fields keep their order. In `reviewSettings` the two
    // values differ and give "`reviewID`: text; `reviewTime`: integer, at least 0", while the four
    // places of `dailySpeedrunRewards` share one group.
    for (std::size_t first = 0; first < fields.size();) {
        const std::string value = describeWithin(fields[first].value);
        std::vector<std::string> names;
        std::size_t next = first;
        // Values are compared by their wording, as `Value` has no equality of its own. The first
        // field always matches itself, so `next` moves on by at least one and the outer loop ends.
        for (; next < fields.size() && describeWithin(fields[next].value) == value; ++next) {
            names.push_back(fmt::format("`{}`", fields[next].name));
        }
        groups.push_back(fmt::format("{}: {}", fmt::join(names, ", "), value));
        first = next;
    }
    return fmt::format("{}", fmt::join(groups, "; "));
}

bool inRange(double number, const Range& range) {
    const bool aboveLeast = range.leastIncluded ? number >= range.least : number > range.least;
    // The test for a finite number is needed because infinity would pass `number <= range.most`
    // when there is no upper bound. NaN fails as well.
    return std::isfinite(number) && aboveLeast && number <= range.most;
}

// The message states the whole rule for the value, as in "roomWindow must be integer, at least
// -1", so that the operator can correct it without looking it up.
void refuseUnless(bool readable, const std::string& where, const Value& value) {
    require(readable, ErrorCode::Invalid, fmt::format("{} must be {}", where, describe(value)));
}

void requireObject(const Json& json, const std::string& where) {
    require(json.is_object(), ErrorCode::Invalid, fmt::format("{} must be a JSON object", where));
}

// Throws at the first mismatch and returns quietly otherwise. `where` grows with each level, so a
// fault deep in the wheel reads "wheelSettings field rewards element 1 field size must be number,
// above 0".
void checkJson(const Value& value, const Json& json, const std::string& where) {
    switch (value.kind) {
    case Integer:
        // The JSON type decides, not the numeric value: 5 passes and 5.0 is refused. The type test
        // must come first, because `get<double>` throws the JSON library's own exception for a
        // string or an object.
        return refuseUnless(json.is_number_integer() && inRange(json.get<double>(), value.range), where, value);
    case Number:
        return refuseUnless(json.is_number() && inRange(json.get<double>(), value.range), where, value);
    case Switch:
        // The type test is needed because the library compares across number types, and 1.0 would
        // otherwise equal 1.
        return refuseUnless(json.is_number_integer() && (json == 0 || json == 1), where, value);
    case Text:
        return refuseUnless(json.is_string(), where, value);
    case Boolean:
        return refuseUnless(json.is_boolean() || (json.is_number_integer() && (json == 0 || json == 1)), where, value);
    case Choice: {
        // Called only when the value is a string, since `get<std::string>` throws for any other
        // type.
        const auto named = [&](std::string_view name) { return equalsIgnoringCase(json.get<std::string>(), name); };
        // For the wheel, "Coins" and 0 both pass, but "0" in quotes does not: a string is looked
        // up among the names alone.
        return refuseUnless(json.is_string() ? std::ranges::any_of(value.names, named)
                                             : json.is_number_integer() && inRange(json.get<double>(), value.range),
                            where, value);
    }
    case Record:
        requireObject(json, where);
        // Goes through the expected fields, not the keys present, so unknown keys pass unseen and
        // the first missing or wrong field in the catalogue's order is the one reported.
        for (const Field& field : value.fields) {
            // Must precede the access below: on a constant JSON object, `[]` with an absent key is
            // undefined behaviour.
            require(json.contains(field.name), ErrorCode::Invalid,
                    fmt::format("{} lacks its field {}", where, field.name));
            checkJson(field.value, json[field.name], fmt::format("{} field {}", where, field.name));
        }
        return;
    case Table:
        requireObject(json, where);
        // Tests presence alone; the loop below checks the values of these entries together with
        // all others.
        for (const Field& field : value.fields) {
            require(json.contains(field.name), ErrorCode::Invalid,
                    fmt::format("{} lacks its entry {}", where, field.name));
        }
        // Extra keys are allowed but their values still count: `skinPrices` may name an item
        // outside `shopItems`, yet a price of -1 for it is refused. A table without required names
        // may be empty.
        for (const auto& [name, entry] : json.items()) {
            checkJson(value.entry.front(), entry, fmt::format("{} entry {}", where, name));
        }
        return;
    case List:
        require(json.is_array(), ErrorCode::Invalid, fmt::format("{} must be a JSON list", where));
        // Elements are numbered from 1 in messages. An empty list passes.
        for (std::size_t index = 0; index < json.size(); ++index) {
            checkJson(value.entry.front(), json[index], fmt::format("{} element {}", where, index + 1));
        }
        return;
    }
}

} // namespace

const std::vector<Known>& known() {
    // Built once, at the first call, and kept until the program ends; the language makes this
    // initialisation safe between threads. Pointers from `find` stay valid because the vector is
    // never changed.
    static const std::vector<Known> catalogue = makeCatalogue();
    return catalogue;
}

const Known* find(std::string_view key) {
    // A linear search that takes the first match, so a second entry with the same key would never
    // be found.
    const auto found = std::ranges::find(known(), key, &Known::key);
    return found == known().end() ? nullptr : &*found;
}

// Calls itself through `describeWithin` and `describeFields` for nested values. The entry for
// `rewardSettings` gives "JSON record of `adRewardedAmount`, `skipRewardAmount`,
// `coinsWatchLimit`: integer, at least 0".
std::string describe(const Value& value) {
    switch (value.kind) {
    case Integer:
        return "integer" + describe(value.range);
    case Number:
        return "number" + describe(value.range);
    case Switch:
        return "0 or 1";
    case Text:
        return "text";
    case Boolean:
        return "true or false";
    case Choice: {
        std::vector<std::string> names;
        for (const std::string_view name : value.names) names.push_back(fmt::format("`{}`", name));
        // The range's own leading comma completes the phrase, so the wheel's kinds end in "or its
        // number, from 0 to 5".
        return fmt::format("one of {}, or its number{}", fmt::join(names, ", "), describe(value.range));
    }
    case Record:
        return "JSON record of " + describeFields(value.fields);
    case Table: {
        std::string table = "JSON table of " + describeWithin(value.entry.front());
        // Without required names the sentence ends here, as for `categories`; `skinPrices` goes on
        // to list its entries.
        if (value.fields.empty()) return table;
        std::vector<std::string> names;
        for (const Field& field : value.fields) names.push_back(fmt::format("`{}`", field.name));
        return fmt::format("{}, with the entries {}", table, fmt::join(names, ", "));
    }
    case List:
        return "JSON list of " + describeWithin(value.entry.front());
    }
    // Reached only by a `kind` outside the enumerators, as each case above returns.
    return "";
}

// `value` is the setting's raw text, so plain kinds are tested here without JSON, and may differ
// in detail from the same kind nested in a record.
void check(std::string_view key, std::string_view value) {
    const Known* setting = find(key);
    // Throws for an unknown key, so `setting` is not null from here on.
    require(setting, ErrorCode::NotFound, fmt::format("nothing reads a setting {}; `admin settings` lists them", key));
    const std::string where(key);
    switch (setting->value.kind) {
    case Integer: {
        const auto number = parseInt(value);
        // `number` is tested before it is read, so text that does not parse gets the same refusal
        // as a number out of range.
        return refuseUnless(number && inRange(*number, setting->value.range), where, setting->value);
    }
    case Switch:
        // Compares the text itself: "01" or "1.0" is refused although its number would be 1.
        return refuseUnless(value == "0" || value == "1", where, setting->value);
    case Number: {
        const auto number = parseDouble(value);
        return refuseUnless(number && inRange(*number, setting->value.range), where, setting->value);
    }
    // Any text is accepted, an empty one too.
    case Text:
        return;
    // Takes every kind that is written as JSON; at the top level of the catalogue these are
    // records and tables.
    default: {
        // The last argument turns the parser's exceptions off, so malformed text comes back as a
        // discarded value and ends in a `Refusal` like other bad input.
        const Json json = Json::parse(value, nullptr, false);
        require(!json.is_discarded(), ErrorCode::Invalid, fmt::format("{} is not valid JSON", key));
        return checkJson(setting->value, json, where);
    }
    }
}

} // namespace pinvale::service::settings
