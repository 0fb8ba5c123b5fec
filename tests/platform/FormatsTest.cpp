/*
 * Pins the exact behaviour of the small text, number, date, compression, QR and random helpers,
 * mostly through tables of input and expected output. Where a helper has both a writing and a
 * reading side, the tests send values through both and also try malformed input, which must be
 * refused instead of partly read.
 */
#include "platform/core/Base64.h"
#include "platform/core/Dates.h"
#include "platform/core/Gzip.h"
#include "platform/core/Numbers.h"
#include "platform/core/QrCode.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <climits>
#include <fstream>

namespace pinvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Numbers, ParsingTakesOnlyAWholeWellFormedNumber) {
    EXPECT_EQ(parseInt(" +42\n"), 42);
    EXPECT_EQ(parseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(parseDouble("-1.5e2"), -150);
    // The last entry is one above the largest int; it must be refused, not wrapped or clamped.
    for (const char* text : {"", "+", "+-1", "12.5", "1e3", "1 2", "0x10", "2147483648"})
        EXPECT_FALSE(parseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99", "1.5s"}) EXPECT_FALSE(parseFloat(text)) << text;
}

TEST(Numbers, PrintingHasNoExponentNoSignedZeroAndRoundsHalvesAway) {
    // Rounding works on the shortest decimal digits, not on the exact binary value: `1.005f` is
    // stored slightly below 1.005, yet gives "1.01". `formatUpTo` drops zeros after the point, but
    // must keep those of a whole number such as 100.
    const std::pair<std::string, const char*> cases[] = {
        {formatShortest(16.0), "16"},    {formatShortest(12.9f), "12.9"},   {formatShortest(1e15), "1000000000000000"},
        {formatShortest(-0.0), "0"},     {formatFixed(2.5, 0), "3"},        {formatFixed(1.005f, 2), "1.01"},
        {formatFixed(-0.04f, 1), "0.0"}, {formatFixed(-1.25, 1), "-1.3"},   {formatUpTo(1.125f, 2), "1.13"},
        {formatUpTo(1.5f, 2), "1.5"},    {formatUpTo(999.999f, 2), "1000"}, {formatUpTo(100.0, 0), "100"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Numbers, NarrowingIsDefinedForEveryInput) {
    // Halves go to the even neighbour here, unlike in printing, where 2.5 becomes "3".
    EXPECT_THAT((std::array{roundToInt(0.5), roundToInt(1.5), roundToInt(-2.5)}), ElementsAre(0, 2, -2));
    // Values out of range stop at the nearest int, and NaN becomes 0. A plain cast would be
    // undefined for these.
    EXPECT_THAT((std::array{truncateToInt(-1.9), truncateToInt(1e30), floorToInt(-HUGE_VAL), ceilToInt(NAN)}),
                ElementsAre(-1, INT_MAX, INT_MIN, 0));
}

TEST(Dates, EachFormIsWrittenAndReadBack) {
    const TimePoint day = makeDate(2026, 1, 2);
    const TimePoint time = day + 3h + 4min + 5s;
    const std::tuple<DateForm, TimePoint, const char*> cases[] = {
        {DateForm::Day, day, "2026-01-02"},
        {DateForm::UsDay, day, "01/02/2026"},
        {DateForm::DayAndTime, time, "2026-01-02 03:04:05"},
        {DateForm::UsDayAndTime, time, "01/02/2026 03:04:05"},
        {DateForm::IsoSeconds, time, "2026-01-02T03:04:05"},
        {DateForm::Iso, time, "2026-01-02T03:04:05Z"},
        {DateForm::Iso, time + 50ms, "2026-01-02T03:04:05.05Z"},
        {DateForm::Dotted, time + 600ms, "2026.01.02 03:04:05.600"},
    };
    for (const auto& [form, instant, text] : cases) {
        EXPECT_EQ(formatDate(instant, form), text);
        EXPECT_EQ(parseDate(text, form), instant) << text;
    }
    // `Iso` leaves out trailing zeros, so 50 ms is written as ".05". Trying all thousand values
    // shows that one, two and three digits are read back correctly.
    for (int ms = 0; ms < 1000; ++ms) {
        const TimePoint instant = time + std::chrono::milliseconds(ms);
        ASSERT_EQ(parseDate(formatDate(instant, DateForm::Iso), DateForm::Iso), instant);
    }
    for (const char* text : {"", "2026-1-2", "2026-02-30", "2026-01-02 "})
        EXPECT_FALSE(parseDate(text, DateForm::Day)) << text;
    // 05:04:05 at two hours ahead is 03:04:05 in UTC. Digits beyond the milliseconds are cut, not
    // rounded, so .1239999 gives 123 ms.
    EXPECT_EQ(parseIso8601("2026-01-02T05:04:05.1239999+02:00"), time + 123ms);
    EXPECT_EQ(parseIso8601("2026-01-02"), day);
}

TEST(Dates, CalendarStepsStopAtTheEndOfTheMonth) {
    // February 2026 has no 31st, so the day falls back to the 28th, and the time of day is kept.
    EXPECT_EQ(addMonths(makeDate(2026, 3, 31) + 5h, -1), makeDate(2026, 2, 28) + 5h);
    EXPECT_EQ(addYears(makeDate(2028, 2, 29), -1), makeDate(2027, 2, 28));
}

TEST(Strings, SplitsAndCountsCharactersNotBytes) {
    EXPECT_THAT(split("a||b|", '|'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("a||b|", '|', EmptyPieces::Drop), ElementsAre("a", "b"));
    // The replacement isn't scanned again: the first two letters become "a", and the remaining "a"
    // has no partner.
    EXPECT_EQ(replaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(firstCharacters("à∞x", 2), "à∞");
    // The literal is split because "b" is a hex digit and would otherwise join the `\xFF` escape.
    // The stray byte and the cut-off three-byte character each become one replacement character.
    EXPECT_EQ(toUtf32("a\xFF"
                      "b\xE2\x88"),
              U"a\uFFFDb\uFFFD");
}

TEST(Gzip, IsRepeatableAndRefusesCutAndOversizedStreams) {
    const std::string text(100'000, 'x');
    const std::string packed = gzip(text);
    // This prefix covers the header's time field, so the same text gives the same bytes whenever
    // it is packed.
    EXPECT_THAT(toBase64(packed), testing::StartsWith("H4sIAAAAAAAA"));
    EXPECT_EQ(*gunzip(packed), text);
    // The limit is one byte less than the unpacked text, so the stream has to be refused although
    // it is intact.
    EXPECT_FALSE(gunzip(packed, text.size() - 1));
    for (std::size_t size = 0; size < packed.size(); ++size) EXPECT_FALSE(gunzip(packed.substr(0, size))) << size;
}

TEST(Base64, FollowsTheStandardAndRefusesTheRest) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFB\xFF", "Zm9v+/8="}}) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(*fromBase64(text), bytes);
    }
    // Line breaks and spaces are skipped, even in the middle of a group of four.
    EXPECT_EQ(*fromBase64("Zm\r\n8= "), "fo");
    for (const char* text : {"Zg", "Z===", "Zg=a", "=Zg=", "àH4s"}) EXPECT_FALSE(fromBase64(text)) << text;
}

TEST(QrCode, ScansBackToItsText) {
    const std::string text = "àH4sIAAAAéèê";
    const QrCode code = *QrCode::encode(text);
    const test::TempFolder folder;
    {
        // The inner block closes the picture file at its end, so that everything is on disk before
        // the scanner opens it.
        constexpr int zoom = 4;
        const int side = (code.size + 2 * QrCode::quietZone) * zoom;
        std::ofstream picture(folder / "code.pbm");
        picture << "P1 " << side << ' ' << side << '\n';
        for (int i = 0; i < side * side; ++i) {
            // Turns pixel `i` into a module: column and row are divided by the zoom and shifted by
            // the quiet zone. In the margin the result lies outside the code, and `isDark` has to
            // answer false there to leave a light border.
            picture << code.isDark(i % side / zoom - QrCode::quietZone, i / side / zoom - QrCode::quietZone) << '\n';
        }
    }
    const std::string scan =
        fmt::format("cd '{}' && zbarimg -q --nodbus --raw --oneshot -Sbinary code.pbm > text", folder.path().string());
    ASSERT_EQ(std::system(scan.c_str()), 0);
    EXPECT_EQ(*readFile(folder / "text"), text);
    // A QR code holds at most 2953 bytes, so 3000 can't be encoded.
    EXPECT_FALSE(QrCode::encode(std::string(3000, 'x')));
}

TEST(Random, CoversItsRangeWithoutTheUpperBound) {
    Random random(7);
    std::set<int> rising;
    std::set<int> crossed;
    for (int i = 0; i < 200; ++i) {
        rising.insert(random.range(-1, 2));
        // With the bounds crossed, the first is still included and the second excluded, so 2 can
        // occur and -1 can't.
        crossed.insert(random.range(2, -1));
        EXPECT_NEAR(random.range(2.0f, 3.0f), 2.5f, 0.5f);
    }
    EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
    EXPECT_THAT(crossed, ElementsAre(0, 1, 2));
    EXPECT_EQ(random.range(5, 5), 5);
}

} // namespace
} // namespace pinvale
