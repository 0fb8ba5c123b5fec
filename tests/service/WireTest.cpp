/*
 * Encodes values with wire::encode and either checks the text or decodes it again and compares the
 * fields with what went in. Two records make the round trip, a table pins the exact JSON of empty
 * and nearly empty values, and malformed UTF-8 has to end in a Refusal.
 */
#include <gmock/gmock.h>

#include "service/Refusal.h"
#include "service/wire/Codec.h"
#include "service/wire/Records.h"

namespace pinvale::test {
namespace {

namespace wire = service::wire;

TEST(Wire, TextsAndNumbersReadBackAsTheyWere) {
    // Mixes characters that JSON must escape with ones that it may carry as they are. The comma
    // after \x1f and \x7f also ends the escape, which would take in a following hex digit.
    const std::string awkward = "a \"quote\", a \\ back, a\ttab, a\nline, \x01\x1f, \x7f, é and 漢";
    const online::SearchRequest request{.text = awkward, .filter = "", .orderBy = "x", .count = std::nullopt};
    const online::Item item{
        .title = {{awkward, awkward}, {"", ""}},
        .displayProperties = {.version = 3, .category = -0.0, .category2 = 0.1, .categoryIndex = 1e21, .prize = -2.5},
        .lastModifiedDate = TimePoint(TimePoint::duration(-1)),
        .ratingCount = -7,
    };

    const auto requestBack = wire::decode<online::SearchRequest>(wire::encode(request));
    EXPECT_EQ(requestBack.text, awkward);
    EXPECT_EQ(requestBack.count, std::nullopt);
    const auto itemBack = wire::decode<online::Item>(wire::encode(item));
    EXPECT_EQ(itemBack.title, item.title);
    // Deducing std::vector from braces needs one type for all five fields, and the extra
    // parentheses keep their commas from splitting the macro's arguments.
    EXPECT_THAT((std::vector{itemBack.displayProperties.version, itemBack.displayProperties.category,
                             itemBack.displayProperties.category2, itemBack.displayProperties.categoryIndex,
                             itemBack.displayProperties.prize}),
                testing::ElementsAre(3, -0.0, 0.1, 1e21, -2.5));
    EXPECT_EQ(itemBack.lastModifiedDate, item.lastModifiedDate);
    EXPECT_EQ(itemBack.ratingCount, -7);
}

TEST(Wire, EmptyPlacesAreWrittenAsTheirKind) {
    const struct {
        std::string written, expected;
    } cases[] = {
        {wire::encode(std::optional<int>()), "null"},
        {wire::encode(std::vector<int>()), "[]"},
        {wire::encode(std::map<std::string, int>()), "{}"},
        {wire::encode(std::vector<std::optional<int>>{{}, 1, {}}), "[null,1,null]"},
        {wire::encode(std::map<std::string, std::vector<int>>{{"a", {}}, {"b", {1, 2}}}), R"({"a":[],"b":[1,2]})"},
        {wire::encode(online::SearchRequest{.count = 5}),
         R"({"text":"","filter":"","orderBy":"","count":5,"continuationToken":""})"},
        {wire::encode(2.0), "2.0"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(Wire, ATextThatIsNotUtf8IsRefused) {
    EXPECT_THROW(wire::encode(std::string("\xff")), service::Refusal);
    // \xc3 opens a two-byte character that the key ends without finishing, so keys are checked as
    // well as values.
    EXPECT_THROW(wire::encode(std::map<std::string, int>{{"\xc3", 1}}), service::Refusal);
}

} // namespace
} // namespace pinvale::test
