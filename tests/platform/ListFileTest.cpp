/*
 * Checks the list file format from several sides: against sample files, through round trips, with
 * damaged bytes, with hand-built files whose claims exceed their content, and through a data
 * folder. The samples are the reference for both reading and writing. Small builders put raw
 * records together behind a header cut from the empty sample. A refused file is seen as a failed
 * result with a message, so the tests look at results and texts.
 */
#include "platform/storage/ListFile.h"

#include "platform/core/Paths.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace pinvale {
namespace {

using Texts = std::vector<std::string>;

/// Written by an independent serialiser.
std::string sample(const std::string& name) {
    return *readFile(assetPath("../tests/platform/list-files/" + name + ".fun"));
}

// Checks both directions: the sample decodes to the list, and the list encodes to the very bytes
// of the sample.
template <class T>
void expectSample(const std::string& name, const std::vector<T>& list) {
    EXPECT_EQ(*decodeList<T>(sample(name)), list) << name;
    EXPECT_EQ(encodeList(list), sample(name)) << name;
}

// Every file cut short must be refused. A file with altered bytes may still decode, as a changed
// letter does no harm to the structure, but it may not grow.
template <class T>
void expectToWithstandDamage(const std::string& name) {
    const std::string whole = sample(name);
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(decodeList<T>(whole.substr(0, size))) << size;
    // A fixed seed makes a failing round come back on the next run.
    Random random(1);
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = whole;
        // One to three bytes are overwritten, as round % 3 is 0, 1 or 2; two of them may fall on
        // the same place.
        for (int i = 0; i <= round % 3; ++i) {
            // Odd rounds write only small values. The record marks used in this file, 0x06 to
            // 0x11, are all small, so such damage often looks like another record and gets further
            // into the decoder.
            damaged[random.range(0, static_cast<int>(whole.size()))] =
                static_cast<char>(random.range(0, round % 2 ? 18 : 256));
        }
        if (const auto list = decodeList<T>(damaged)) {
            // The longest sample has six items, so a damaged length must not turn into a long
            // list.
            ASSERT_LE(list->size(), 8u);
        }
    }
}

// The size is passed along with the pointer, so zero bytes within the number are kept.
std::string int32(int value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// A list of texts that claims `size` items, with the given records for its array.
std::string textList(int size, const std::string& array) {
    // The empty sample supplies the header. Its last 18 bytes are cut off: size, version, an array
    // record of one mark and two numbers, and the end mark. New ones are then put in their place.
    const std::string empty = sample("strings-empty");
    constexpr std::size_t sizeVersionArrayAndEnd = 4 + 4 + 9 + 1;
    return empty.substr(0, empty.size() - sizeVersionArrayAndEnd) + int32(size) + int32(0) + array + "\x0b";
}

// The array takes id 2 by default, and the texts below take id 3, so a reference to 3 means the
// text and one to 2 the array itself.
std::string arrayOf(int length, int id = 2) {
    return "\x11" + int32(id) + int32(length);
}

std::string repeated(const std::string& part, int count) {
    return join(Texts(count, part), "");
}

TEST(ListFile, ReadsTheSamplesAndWritesThemByteForByte) {
    expectSample("strings-empty", Texts{});
    expectSample("bools", std::vector{true, false, true});
    expectSample<PurchaseRecord>("purchases", {{"Spider", 0}, {"8Ball", 1500}});
    expectSample<SolvedRecord>("solved", {{"2026.01.02 03:04:05.678", "a1", 25, true}, {std::nullopt, "b2", 0, false}});
    EXPECT_EQ(*decodeList<std::string>(sample("strings")),
              (Texts{"first", "àH4sI", "", "", "first", std::string(200, 'x')}));
}

TEST(ListFile, LongListsComeBackWhateverTheirSpareRoom) {
    // Three texts of 20,000 letters test long items, the other sizes long lists.
    for (const int size : {1, 3, 4, 257, 513, 100'000}) {
        const Texts texts(size, std::string(size == 3 ? 20'000 : 1, 'x'));
        EXPECT_EQ(*decodeList<std::string>(encodeList(texts)), texts) << size;
        const std::vector<bool> flags(size, true);
        EXPECT_EQ(*decodeList<bool>(encodeList(flags)), flags) << size;
    }
}

TEST(ListFile, CutOrScrambledFilesNeverCrash) {
    expectToWithstandDamage<std::string>("strings");
    expectToWithstandDamage<bool>("bools");
    expectToWithstandDamage<PurchaseRecord>("purchases");
    expectToWithstandDamage<SolvedRecord>("solved");
}

TEST(ListFile, HostileFilesAreRefusedBeforeTheyCostMemory) {
    constexpr int huge = 2'000'000'000;
    // The length is written in groups of seven bits, lowest first: 0x80 0x80 0x04 is 4 * 128 * 128
    // = 65536.
    const std::string longText = "\x06" + int32(3) + "\x80\x80\x04" + std::string(65536, 'x');
    // One text and one reference to it are accepted, so the second case below is refused for its
    // amount and not for its form.
    ASSERT_TRUE(decodeList<std::string>(textList(2, arrayOf(2) + longText + "\x09" + int32(3))));

    // Each file is small beside what it claims. In the second, 20,000 references of five bytes
    // point to one text of 65,536 letters and would unfold to about 1.3 GB. In the third, the
    // length reads as 2,147,483,647 with no letters behind it.
    const std::pair<std::string, const char*> cases[] = {
        {textList(huge, arrayOf(huge) + "\x0e" + int32(huge)), "far larger"},
        {textList(20'001, arrayOf(20'001) + longText + repeated("\x09" + int32(3), 20'000)), "far larger"},
        {textList(1, arrayOf(1) + "\x06" + int32(3) + "\xff\xff\xff\xff\x07"), "ends too early"},
        {textList(1, repeated(arrayOf(1), 100'000)), "nested too deeply"},
        {textList(1, arrayOf(1) + "\x09" + int32(2)), "wrong kind"},
        {textList(1, arrayOf(1) + "\x09" + int32(99)), "reference to nothing"},
        {textList(5, arrayOf(1) + "\x0a"), "fewer items"},
        {textList(-1, arrayOf(0)), "negative"},
    };
    for (const auto& [bytes, complaint] : cases) {
        EXPECT_THAT(decodeList<std::string>(bytes).failure().message, testing::HasSubstr(complaint));
    }
}

TEST(ListFile, AnotherKindOfListLoadsAsEmptyAndIsKept) {
    const test::TempFolder temp;
    const auto data = std::move(*DataFolder::open(temp.path()));
    saveList(data->shared(), "/marks.fun", std::vector{true, false, true});
    EXPECT_EQ(loadList<bool>(data->shared(), "/marks.fun").size(), 3u);
    // Reading with the wrong type comes last, because it sets the file's bytes aside under a
    // ".damaged" name.
    EXPECT_TRUE(loadList<std::string>(data->shared(), "/marks.fun").empty());
    EXPECT_EQ(*readFile(temp / "marks.fun.damaged"), sample("bools"));
}

} // namespace
} // namespace pinvale
