/*
 * Converts between JSON text and records, with one `members` overload per record naming its fields
 * for both directions. fromJson parses the text under a depth limit, then Reader::read picks an
 * overload by the target's type and calls itself for nested values. toJson hands `members` a
 * callback that writes instead. Problems are thrown inside and become a Failure only in fromJson.
 * A new record needs a `members` overload and an instantiation at the end.
 */
#include "backend/JsonForms.h"

#include <nlohmann/json.hpp>

#include "backend/LikesFileData.h"
#include "backend/SettingsRecords.h"
#include "competitions/MatchData.h"
#include "competitions/PrizeTable.h"
#include "economy/WheelSettings.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/storage/ListFile.h"
#include "play/multiplySettings.h"
#include "shell/AdvancedSettings.h"
#include "shell/ReviewSettings.h"

namespace pinvale::BackEnd {
namespace {

using Json = nlohmann::ordered_json;

// Each `members` hands a record's fields to `field`, with their JSON names, in the order they are written.

void members(LikesFileData& like, auto field) {
    field("likeDate", like.likeDate);
    field("itemID", like.itemID);
    field("itemCreatorName", like.itemCreatorName);
}

void members(SolvedRecord& solved, auto field) {
    field("solvedDate", solved.solvedDate);
    field("itemID", solved.itemID);
    field("collected", solved.collected);
    field("fromCollection", solved.fromCollection);
}

void members(PurchaseRecord& purchase, auto field) {
    field("itemID", purchase.itemID);
    field("price", purchase.price);
}

void members(Category& category, auto field) {
    field("name", category.name);
    field("color", category.color);
    field("size", category.size);
}

void members(RewardSettings& settings, auto field) {
    field("adRewardedAmount", settings.adRewardedAmount);
    field("skipRewardAmount", settings.skipRewardAmount);
    field("coinsWatchLimit", settings.coinsWatchLimit);
}

// The JSON names come from the record itself: names[i] is the key under which thresholds[i] is
// found. So thresholds must have at least as many entries as names, and the names must be in place
// before reading starts.
void members(RankSettings& settings, auto field) {
    for (std::size_t i = 0; i < settings.names.size(); ++i) field(settings.names[i], settings.thresholds[i]);
}

void members(BasicSettings& settings, auto field) {
    field("adsRefreshRateAndroid", settings.adsRefreshRateAndroid);
    field("adsRefreshRateIOS", settings.adsRefreshRateIOS);
}

void members(PrizeTable& table, auto field) {
    field("firstPlace", table.firstPlace);
    field("secondPlace", table.secondPlace);
    field("thirdPlace", table.thirdPlace);
    field("top10", table.top10);
}

void members(MatchData& settings, auto field) {
    field("matchEnabled", settings.matchEnabled);
    field("matches", settings.matches);
    field("pollTime", settings.pollTime);
    field("joinTime", settings.joinTime);
    field("maxStartTime", settings.maxStartTime);
}

void members(multiplySettings& settings, auto field) {
    field("rate", settings.rate);
    field("text1", settings.text1);
    field("factor1", settings.factor1);
    field("bounces1", settings.bounces1);
    field("time1", settings.time1);
    field("text2", settings.text2);
    field("factor2", settings.factor2);
    field("bounces2", settings.bounces2);
    field("time2", settings.time2);
}

void members(ReviewSettings& settings, auto field) {
    field("reviewID", settings.reviewID);
    field("reviewTime", settings.reviewTime);
}

void members(AdvancedSettings& settings, auto field) {
    // The keys count from 1 while the array counts from 0: prizes[0] belongs to `prize1`.
    for (std::size_t i = 0; i < settings.prizes.size(); ++i) field(fmt::format("prize{}", i + 1), settings.prizes[i]);
    field("speedrunSecondPrice", settings.speedrunSecondPrice);
    field("streakFreezePrice", settings.streakFreezePrice);
    field("glitchBallGoal", settings.glitchBallGoal);
    field("levelsXP", settings.levelsXP);
    field("levelsXPMax", settings.levelsXPMax);
    field("lotdXP", settings.lotdXP);
    field("lotdXPMax", settings.lotdXPMax);
    field("classicXP", settings.classicXP);
    field("classicXPMax", settings.classicXPMax);
}

void members(Color& color, auto field) {
    field("r", color.r);
    field("g", color.g);
    field("b", color.b);
    field("a", color.a);
}

void members(WheelReward& reward, auto field) {
    field("type", reward.type);
    field("amount", reward.amount);
    field("name", reward.name);
    field("color", reward.color);
    field("size", reward.size);
}

void members(WheelSettings& settings, auto field) {
    field("rewardsVersion", settings.rewardsVersion);
    field("rewards", settings.rewards);
}

void require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

/// Fills a target from a value, and throws when the value has another shape.
struct Reader {
    static void read(const Json& json, std::string& text) { text = json.get<std::string>(); }
    static void read(const Json& json, std::optional<std::string>& text) { text = json.get<std::string>(); }
    // Reading through double accepts both 5 and 5.0 and leaves the narrowing to truncateToInt. A
    // text or a boolean throws.
    static void read(const Json& json, int& number) { number = truncateToInt(json.get<double>()); }
    static void read(const Json& json, float& number) { number = static_cast<float>(json.get<double>()); }
    static void read(const Json& json, bool& flag) {
        // A flag may also be written as a number, where 0 is false and anything else is true. A
        // text such as "true" throws.
        flag = json.is_number() ? json.get<double>() != 0 : json.get<bool>();
    }

    static void read(const Json& json, WheelRewardType& type) {
        // Takes a name in any letter case or a position, so "SKIN" and 1 both give the value 1.
        // The order of this table must therefore match the values of WheelRewardType. A number
        // such as 6 or 1.5 matches no entry and reaches the throw below.
        constexpr std::array names{"coins", "skin", "speedrunSeconds", "streakFreze", "nothing", "misteryBall"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (json.is_string() ? equalsIgnoringCase(json.get<std::string>(), names[i]) : json.get<double>() == i) {
                type = static_cast<WheelRewardType>(i);
                return;
            }
        }
        throw std::runtime_error("unknown kind of wheel reward");
    }

    // As a non-template, this overload wins over the vector template below, so prices are read
    // from an object and not from an array. A null price is not skipped and makes the whole
    // reading fail.
    static void read(const Json& json, PriceList& prices) {
        for (const auto& [name, price] : objectOf(json)) read(price, prices.emplace_back(name, 0).second);
    }

    // The map sorts by key, so the order of the JSON object is lost here, unlike in a PriceList.
    static void read(const Json& json, std::map<std::string, Category>& categories) {
        for (const auto& [key, category] : objectOf(json)) read(category, categories[key]);
    }

    template <class Record>
    static void read(const Json& json, std::vector<Record>& list) {
        require(json.is_array(), "a list was expected");
        for (const Json& entry : json) {
            // The test comes before emplace_back, as otherwise a null would leave a default record
            // in the list.
            if (!entry.is_null()) read(entry, list.emplace_back());
        }
    }

    // Handles the records that have a `members` overload. It walks the record's fields, not the
    // JSON's, and looks each name up: {"type": "skin", "amount": null} sets the type of a wheel
    // reward and leaves its amount alone. The field's own type then selects the next read.
    template <class Record>
    static void read(const Json& json, Record& record) {
        members(record, [&object = objectOf(json)](const std::string& name, auto& field) {
            const auto member = object.find(name);
            if (member != object.end() && !member->second.is_null()) read(member->second, field);
        });
    }

    // Returns a reference into `json`, without a copy, so the result is valid only as long as that
    // value lives.
    static const Json::object_t& objectOf(const Json& json) {
        require(json.is_object(), "a record was expected");
        return json.get_ref<const Json::object_t&>();
    }
};

// Another player's file may be nested deeply enough to overflow the stack when a part of it is copied.
Json parseShallow(std::string_view text) {
    constexpr int maxDepth = 16;
    // The callback runs during parsing, so its exception stops the work at the first level that is
    // too deep, before the rest is built. Returning true keeps the element.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        require(depth <= maxDepth, "the text is nested too deeply");
        return true;
    });
}

void write(Json& object, const std::string& name, const auto& value) {
    object[name] = value;
}

// Preferred to the template above for optional texts. An unset one writes no member at all, rather
// than a null.
void write(Json& object, const std::string& name, const std::optional<std::string>& text) {
    if (text) object[name] = *text;
}

} // namespace

// T is value-initialized first, so fields that the text lacks keep their defaults. Malformed text,
// too much depth and a wrong shape all arrive as std::exception, and a partly filled value is
// dropped.
template <class T>
Result<T> fromJson(std::string_view text) {
    try {
        T value{};
        // The parsed tree is a temporary that dies after this statement; the reads copy what they
        // need into `value`.
        Reader::read(parseShallow(text), value);
        return value;
    } catch (const std::exception& problem) {
        return Failure{problem.what()};
    }
}

template <class Record>
std::string toJson(const std::vector<Record>& list) {
    Json array = Json::array();
    // Each record is copied because `members` takes a non-const reference, which it needs for
    // reading.
    for (Record record : list) {
        Json& object = array.emplace_back(Json::object());
        members(record, [&](const std::string& name, const auto& value) { write(object, name, value); });
    }
    // With `replace`, invalid UTF-8 in a text turns into U+FFFD, where the default handler would
    // throw. An empty list gives `[]`.
    return array.dump(2, ' ', false, Json::error_handler_t::replace);
}

// The template bodies are visible only in this source file, so other files link against these
// instantiations. A type that is not listed compiles elsewhere but fails to link.
template std::string toJson(const std::vector<LikesFileData>&);
template std::string toJson(const std::vector<SolvedRecord>&);
template std::string toJson(const std::vector<PurchaseRecord>&);

template Result<std::vector<LikesFileData>> fromJson(std::string_view);
template Result<std::vector<SolvedRecord>> fromJson(std::string_view);
template Result<std::vector<PurchaseRecord>> fromJson(std::string_view);
template Result<std::map<std::string, Category>> fromJson(std::string_view);
template Result<PriceList> fromJson(std::string_view);
template Result<RewardSettings> fromJson(std::string_view);
template Result<RankSettings> fromJson(std::string_view);
template Result<BasicSettings> fromJson(std::string_view);
template Result<PrizeTable> fromJson(std::string_view);
template Result<MatchData> fromJson(std::string_view);
template Result<multiplySettings> fromJson(std::string_view);
template Result<ReviewSettings> fromJson(std::string_view);
template Result<AdvancedSettings> fromJson(std::string_view);
template Result<WheelSettings> fromJson(std::string_view);

} // namespace pinvale::BackEnd
