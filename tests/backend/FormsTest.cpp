/*
 * Checks the backend's text forms without starting the game: JSON in and out, the settings table,
 * the catalog's search filters and the ban notice. Times are passed in as fixed values, so the
 * expected strings do not depend on the clock or the time zone of the machine.
 */
#include "backend/CatalogQueries.h"
#include "backend/JsonForms.h"
#include "backend/LikesFileData.h"
#include "backend/SettingsTable.h"
#include "backend/SignInGate.h"
#include "backend/SolvedFileData.h"
#include "economy/WheelSettings.h"
#include "platform/core/Dates.h"

namespace pinvale::BackEnd {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TimePoint at(std::string_view text) {
    // value() throws when the text is no date, so a mistyped one fails its test at once.
    return parseIso8601(text).value();
}

TEST(JsonForms, WritesListsIndentedWithoutNulls) {
    EXPECT_EQ(toJson(std::vector<SolvedFileData>()), "[]");
    EXPECT_EQ(toJson(std::vector<SolvedFileData>{{std::nullopt, "a", 5, true}}),
              "[\n  {\n    \"itemID\": \"a\",\n    \"collected\": 5,\n    \"fromCollection\": true\n  }\n]");
}

TEST(JsonForms, SkipsNullEntriesAndRefusesOtherShapes) {
    // The null entry is dropped, the null and the missing member keep their defaults of 0 and
    // false, and the unknown member "new" is ignored.
    const auto read = fromJson<std::vector<SolvedFileData>>(R"([null, {"itemID": "a", "collected": null, "new": 1}])");
    EXPECT_THAT(*read, ElementsAre(SolvedFileData{std::nullopt, "a", 0, false}));

    // The brackets are balanced, so depth alone is the trouble: a reader that recursed without a
    // limit would run out of stack here instead of refusing the text.
    const std::string deep = R"([{"x":)" + std::string(200000, '[') + std::string(200000, ']') + R"(,"y":1,"z":2}])";
    for (const std::string& text : std::vector<std::string>{"", "null", "{}", "[1]", "[{", R"([{"itemID":7}])", deep}) {
        EXPECT_FALSE(fromJson<std::vector<LikesFileData>>(text)) << text.substr(0, 20);
    }
}

TEST(JsonForms, KeepsThePriceOrderAndReadsRewardTypesByNumberOrName) {
    // "z" stays before "a": entries keep the order of the text and are not sorted by key.
    EXPECT_THAT(*fromJson<PriceList>(R"({"z": 1, "a": 2})"), ElementsAre(Pair("z", 1), Pair("a", 2)));

    const auto wheel = fromJson<WheelSettings>(R"({"rewards": [{"type": 3}, {"type": "misteryBall"}]})");
    EXPECT_EQ(wheel->rewards.at(0).type, WheelRewardType::streakFreze);
    EXPECT_EQ(wheel->rewards.at(1).type, WheelRewardType::misteryBall);
    // One unknown reward number refuses the whole wheel.
    EXPECT_FALSE(fromJson<WheelSettings>(R"({"rewards": [{"type": 6}]})"));
}

TEST(SettingsTable, KeepsATargetUnlessItsValueReads) {
    const online::TextMap values{{"word", "many"}, {"two", "2"}};
    const SettingsTable table(values);
    int number = 5;
    bool flag = true;

    // Neither an unreadable value under read nor an absent key under readOrZero touches the
    // target.
    table.read("word", number);
    table.readOrZero("absent", number);
    table.read("word", flag);
    EXPECT_EQ(number, 5);
    EXPECT_TRUE(flag);

    // Here the key exists but "many" is no number, so readOrZero writes 0. The flag starts as true
    // so that the false read from "2" shows as a change.
    table.readOrZero("word", number);
    table.read("two", flag);
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(flag);
}

TEST(CatalogQueries, BuildsTheFilterOfEachFeed) {
    // At an offset of 5:30, 20:00Z on 30 March is already 01:30 on the 31st, so the local day
    // began at 18:30Z on the 30th. Half an hour of moderation moves the cutoff from 12:00 to
    // 11:30.
    const SearchContext context{.contentVersion = 3,
                                .featured = true,
                                .moderationTime = 30min,
                                .now = at("2026-03-31T12:00:00.250Z"),
                                .dayStart = startOfLocalDay(at("2026-03-30T20:00:00Z"), 5h + 30min),
                                .lastDate = at("2026-01-01"),
                                .firstDate = at("2026-02-01")};
    const std::string levels =
        "(ContentType eq 'PlayerGeneratedLevel' or ContentType eq 'PlayerGeneratedLevel2' and "
        "DisplayProperties/version le 3)";
    const std::string prize = " and DisplayProperties/prize gt 0";
    const std::string moderated = " and CreationDate lt 2026-03-31T11:30:00.25Z";
    // Quotes inside the account ID are doubled, which keeps the whole of it within one string of
    // the filter.
    const std::string creator = " and DisplayProperties/creatorAccountID eq 'x'' or ''1'";

    using enum SearchUGCItemsType;
    // The flag tells whether likes come first in the order. MostLiked30D goes back a calendar
    // month rather than 30 days: 31 March becomes 28 February, the last day of that month, where
    // 30 days would give 1 March. ByCreatorTodayCreated takes the present as its upper bound, so
    // levels still inside the moderation time are found too.
    const std::tuple<SearchUGCItemsType, std::string, bool> cases[] = {
        {Default, prize + moderated, false},
        {ByCreator, moderated + creator, false},
        {ByCreatorPopular, moderated + creator, true},
        {MostLiked7D, prize + moderated + " and CreationDate gt 2026-03-24T12:00:00.25Z", true},
        {MostLiked30D, prize + moderated + " and CreationDate gt 2026-02-28T12:00:00.25Z", true},
        {MostLiked365D, prize + moderated + " and CreationDate gt 2025-03-31T12:00:00.25Z", true},
        {ByCreatorTodayCreated,
         " and CreationDate lt 2026-03-31T12:00:00.25Z" + creator + " and CreationDate gt 2026-03-30T18:30:00Z", false},
        {Oldest,
         prize + moderated + " and (CreationDate le 2026-01-01T00:00:00Z or CreationDate ge 2026-02-01T00:00:00Z)",
         false},
    };
    for (const auto& [type, conditions, byLikes] : cases) {
        const auto request = query::playerLevels({.type = type, .accountID = "x' or '1"}, context);
        EXPECT_EQ(request.filter, levels + conditions);
        EXPECT_EQ(request.orderBy.starts_with("rating/totalCount desc,"), byLikes) << conditions;
    }

    // Continues a list ordered by likes after a level with 5 likes: those with fewer come next,
    // and among equals those created earlier.
    EXPECT_THAT(query::playerLevels({.dateCondition = at("2026-03-01"), .ratingTotalCount = 5}, context).filter,
                HasSubstr(prize + " and (rating/totalCount lt 5  or (rating/totalCount eq 5 and CreationDate lt "
                                  "2026-03-01T00:00:00Z ))"));
}

TEST(BanNotice, TellsTheReasonAndTheTimeLeft) {
    const auto noticeOf = [](online::ErrorCode code, std::string end) {
        return banNotice({.code = code, .details = {{"Spam", {end}}}}, at("2026-01-01"));
    };
    // The 30 seconds left over are dropped.
    EXPECT_EQ(noticeOf(online::ErrorCode::Banned, "2026-01-03T03:04:30"),
              "Spam\n\nExpires in: 2 days, 3 hours, 4 minutes");
    EXPECT_EQ(noticeOf(online::ErrorCode::Banned, "Indefinite"), "Spam\n\nExpires in: permanent");
    // Other error codes give no notice, even with the same details.
    EXPECT_EQ(noticeOf(online::ErrorCode::Invalid, "Indefinite"), std::nullopt);
}

} // namespace
} // namespace pinvale::BackEnd
