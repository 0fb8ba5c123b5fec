/*
 * Checks the text form of levels: writing, reading, checksums, older versions, the packed forms,
 * and the curves that turn stored fractions into times and speeds. The helpers at the top put
 * codes together digit by digit as sections in a fixed order: an optional header with the frame's
 * points, the settings, the object records and a checksum. Tests of the writer compare with such
 * text, and tests of the reader seal it with a matching checksum and look at the parsed level. As
 * numbers are stored in steps, a value read back may differ slightly from the one given, but
 * saving again must not move it further.
 */
#include "levelformat/LevelCode.h"

#include <gmock/gmock.h>

#include <fstream>

#include "levelcode/MovementCurves.h"
#include "levelcode/MutatedCodes.h"
#include "platform/core/Strings.h"
#include "support/TempFolder.h"

namespace pinvale::levelcode {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string digits(std::initializer_list<int> values) {
    // Each value from 0 to 61 becomes one character. Larger numbers take two, mostly with the high
    // digit first, so 15, 30 means 15 * 62 + 30 = 960.
    std::string text;
    for (const int value : values) text += codeAlphabet[value];
    return text;
}

// The 4 counts itself and the three digits after it, of which the last two are the exit's side and
// the version. The final pair is the number of frame points.
const std::string header = "0" + digits({4, 30, 0, 3, 0, 0, 0});
/// 3 bounces; the exit in the middle of the right side; the ball at (0, -3).
const std::string settings = digits({0, 3, 1, 30, 61, 15, 30, 30, 61, 7, 46, 15, 30});

std::string headerOfVersion(int version) {
    return "0" + digits({4, 30, 0, version, 0, 0, 0});
}

/// At the origin, unturned and unscaled.
std::string record(ObjectKind kind) {
    // The 12 is the record's whole length, itself included, and the reader refuses any other
    // value.
    return digits({12, typeDigit(kind), 30, 61, 30, 61, 0, 0, 61, 61, 61, 61});
}

std::string sealed(const std::string& sections) {
    return *withChecksum(sections);
}

/// The object section of a level that holds only `object`.
std::string written(const ObjectDescription& object) {
    // Cuts off 8 characters of header and 13 of settings in front, and the 4 digits of the
    // checksum at the end. This holds only for a level without frame points, since these would
    // lengthen the front.
    const std::string code = *write({.objects = {object}});
    return code.substr(21, code.size() - 25);
}

TEST(LevelCode, WritesTheShortestCodeDigitForDigit) {
    const auto code = write({.bounces = 3, .exit = {.side = ExitSide::Right}});

    // The checksum starts at one, adds up the characters and is stored as four digits in base 62.
    // The sum of so short a code fits in the lower two, so the upper two are 0.
    int sum = 1;
    for (const char character : header + settings) sum += character;
    EXPECT_EQ(*code, header + settings + digits({0, 0, sum / 62, sum % 62}));
}

TEST(LevelCode, WritesObjectsDigitForDigit) {
    const std::string still = digits({0, 0, 0, 0, 61, 61, 0, 0, 2});
    // Links are the exception in digit order, with the low digit first: after the count 2, link 5
    // is 5, 0 and link 70 is 8, 1, for 8 + 1 * 62.
    EXPECT_EQ(written({ObjectKind::Wall}), record(ObjectKind::Wall) + still);
    EXPECT_EQ(written({.kind = ObjectKind::PressButton, .links = {5, 70}}),
              record(ObjectKind::PressButton) + still + digits({2, 5, 0, 8, 1}));
    EXPECT_EQ(written({.kind = ObjectKind::Group, .pointPath = PointPath{{{1, 1}}}, .links = {1}}),
              record(ObjectKind::Group) + "\u00E0" + digits({1}));

    const PathKeyframe keyframe{
        .rotation = -450, .scale = {2, 1}, .time = 1, .start = StartMode::OnHit, .returnTime = 0};
    // Skips the 12 digits of the object's record, so that only its motion is compared. Partner 4
    // is written as 5, one more than its index.
    EXPECT_EQ(
        written({.motion = Motion{.keyframes = {keyframe}, .speedRatio = -3, .freezeOnButton = true}, .partner = 4})
            .substr(12),
        digits({1, 0, 0, 2, 61, 61}) + digits({0, 0, 0, 0, 5, 16, 11, 0}) +
            digits({1, 61, 61, 0, 0, 0, 30, 61, 30, 61, 31, 15, 31, 15, 30, 61, 61}) + digits({0, 0, 2}));
}

TEST(LevelCode, ReadsBackWhatWasWritten) {
    const LevelDescription source = samples::everything();
    const LevelDescription level = *parse(*encode(source));

    EXPECT_EQ(level.zoomIndex, source.zoomIndex);
    EXPECT_EQ(level.exitSide(), source.customExitSide);
    EXPECT_EQ(level.exit.segment, source.exit.segment);
    // A coordinate across the height of 8 is stored in steps of about 0.002, so the tolerances
    // allow little more than one step.
    EXPECT_NEAR(level.exit.position, source.exit.position, 0.003);
    ASSERT_EQ(level.objects.size(), source.objects.size());
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const ObjectDescription &read = level.objects[i], &given = source.objects[i];
        SCOPED_TRACE(nameOf(given.kind));
        EXPECT_EQ(read.kind, given.kind);
        // Objects are numbered by their place in the level.
        EXPECT_EQ(read.id, i);
        EXPECT_EQ(read.detail, given.detail);
        EXPECT_EQ(read.links, given.links);
        EXPECT_EQ(read.partner, given.partner);
        EXPECT_LT(glm::distance(read.position, given.position), 0.003);
        EXPECT_LT(glm::distance(read.scale, given.scale), 0.005);
        // An object's turn comes back wrapped into one circle, while a keyframe's must keep its
        // full turns, as the -450 below does.
        EXPECT_NEAR(read.rotation, wrapDegrees(given.rotation), 0.1);
    }
    const Motion& motion = *level.objects[samples::keyframed].motion;
    EXPECT_NEAR(motion.keyframes[1].rotation, -450, 0.1);
    EXPECT_EQ(motion.speedRatio, -3);
    EXPECT_EQ(motion.spinDirection, -1);
}

TEST(LevelCode, NoStepDriftsWhenALevelIsReadAndWrittenAgain) {
    // Puts each two-digit number into nearly all fields of one level at once. If reading and
    // writing rounded differently anywhere, a level would creep by a step with each save.
    for (int step = 0; step < stepCount; ++step) {
        const std::string n = digits({step / 62, step % 62});
        const std::string keyframe = digits({0}) + n + digits({0}) + n + n + n + digits({step % 29 + 31}) + n + n + n;
        const std::string code =
            sealed("0" + digits({4, 30, 0, 3, 0, 0, 2}) + n + n + digits({1, 0, 9, 0}) + digits({0, 1, 0}) + n + n + n +
                   n + n + digits({12, 0}) + n + n + n + n + n + digits({1}) + n + digits({0}) + n +
                   digits({0, 0, 0, 0, 0, 0, 1, 0}) + keyframe + digits({0, 0, 2}));
        ASSERT_EQ(*write(*parse(code)), code) << "step " << step;
    }
}

TEST(LevelCode, RefusesToWriteWhatDoesNotFit) {
    const std::vector<Vec2> line = {{0, 0}, {1, 0}};
    // Most cases lie just past a limit: 3844 is the first number that two digits cannot hold, and
    // 62 the first that one cannot. NAN has its own case because every ordered comparison with it
    // is false, so a check for too small or too large would let it pass. In the last case each
    // object is fine alone, but together they make the code too long.
    const std::pair<LevelDescription, const char*> cases[] = {
        {{.bounces = 3844}, "bounces"},
        {{.exit = {.position = 5}, .frame = line}, "exit's position"},
        {{.ballHolder = {{-2.01f, 0}}}, "ball holder's position"},
        {{.objects = {{.position = {NAN, 0}}}}, "object's position"},
        {{.objects = {{.detail = 62}}}, "setting"},
        {{.objects = {{.motion = Motion{.keyframes = std::vector<PathKeyframe>(62)}}}}, "keyframes"},
        {{.objects = {{.motion = Motion{.spin = 1.01f}}}}, "rotation speed"},
        {{.objects = std::vector<ObjectDescription>(200, {.motion = Motion{std::vector<PathKeyframe>(61)}})},
         "too large"},
    };
    for (const auto& [level, reason] : cases) {
        const auto code = write(level);
        ASSERT_FALSE(code) << reason;
        EXPECT_THAT(code.failure().message, HasSubstr(reason));
    }
    // Values on the edge or just within it are still accepted.
    EXPECT_TRUE(write({.exit = {.position = 4.999f}, .ballHolder = {{2, -4}}, .frame = line}));
}

TEST(LevelCode, ReadsEveryOlderVersion) {
    const std::string button = record(ObjectKind::PressButton);
    // The 2 counts the points, the 7 is the object's id, and the 3 is the partner's index plus
    // one. The points follow with two digits for each coordinate, where 0, 0 is the lowest value
    // and 31, 0 the middle.
    const std::string twoPoints = digits({2, 1, 1, 0, 7, 0, 3, 61, 61}) + digits({0, 0, 0, 0, 31, 0, 31, 0});

    // Without a header the version is -1, and each record stands alone with no motion after it.
    const LevelDescription oldest = *parse(sealed(settings + button + button));
    EXPECT_EQ(oldest.version, -1);
    EXPECT_EQ(oldest.bounces, 3);
    ASSERT_EQ(oldest.objects.size(), 2);
    EXPECT_FALSE(oldest.objects[0].motion);

    const ObjectDescription v0 = parse(sealed(headerOfVersion(0) + settings + button + twoPoints))->objects.at(0);
    EXPECT_THAT(v0.pointPath->points, ElementsAre(Vec2(-2, -4), Vec2(0, 0)));
    EXPECT_EQ(v0.pointPath->mode, PathMode::Loop);
    EXPECT_EQ(v0.pointPath->speed, 1);
    EXPECT_EQ(v0.id, 7);
    EXPECT_EQ(v0.partner, 2);

    const LevelDescription v1 = *parse(sealed(headerOfVersion(1) + settings + button + digits({0, 61, 61, 1, 2, 5, 8}) +
                                              button + "\u00E0" + twoPoints));
    EXPECT_EQ(v1.objects.at(0).motion->spin, 1);
    EXPECT_TRUE(v1.objects.at(0).motion->freezeOnHit);
    EXPECT_FALSE(v1.objects.at(0).id);
    EXPECT_THAT(v1.objects.at(0).links, ElementsAre(5, 8));
    EXPECT_EQ(v1.objects.at(1).pointPath->points.size(), 2);

    const std::string v2Block = digits({0, 0, 0, 0, 0, 9, 0});
    // In version 2 a button's link is one digit, but a group's is two with the low one first, so
    // 8, 1 is 70.
    const LevelDescription v2 = *parse(sealed(headerOfVersion(2) + settings + button + v2Block + digits({1, 5}) +
                                              record(ObjectKind::Group) + v2Block + digits({1, 8, 1})));
    EXPECT_EQ(v2.objects.at(0).id, 9);
    EXPECT_EQ(v2.objects.at(0).motion->spinDirection, -1);
    EXPECT_EQ(v2.objects.at(0).motion->freezeTime, 1);
    EXPECT_THAT(v2.objects.at(0).links, ElementsAre(5));
    EXPECT_THAT(v2.objects.at(1).links, ElementsAre(70));
}

TEST(LevelCode, ReadsPrefixesAndShortHeaders) {
    const std::string line = digits({0, 0, 2, 0, 0, 0, 0, 31, 0, 31, 0});
    // With a frame, the third digit of the settings names a segment instead of a side. Two points
    // make only segment 0, so the 1 has to be replaced.
    const std::string onSegmentZero = digits({0, 3, 0}) + settings.substr(3);
    const struct {
        std::string sections;
        int side;
        std::size_t points;
    } cases[] = {
        {settings, 1, 0},
        {"/x" + settings, 1, 0},
        {"/h" + digits({31, 0, 0, 0}) + settings, 1, 0},
        {"^" + line + onSegmentZero, -1, 2},
        {"0" + digits({2, 30}) + line + onSegmentZero, -1, 2},
        {"0" + digits({3, 30, 2}) + line + onSegmentZero, 2, 2},
    };
    for (const auto& [sections, side, points] : cases) {
        SCOPED_TRACE(sections);
        const std::string code = sealed(sections);
        const LevelDescription level = *parse(code);
        EXPECT_TRUE(isValid(code));
        // With a frame, the side is known only if the header has a third digit; otherwise it is
        // -1.
        EXPECT_EQ(readSide(playForm(code)), side);
        EXPECT_EQ(level.version, -1);
        EXPECT_EQ(level.bounces, 3);
        EXPECT_EQ(level.frame.size(), points);
        EXPECT_EQ(level.spider, sections.starts_with("/h") ? std::optional(Vec2(0, -8)) : std::nullopt);
    }
}

TEST(LevelCode, ReadsASpeedRatioOfZeroAsOne) {
    // Zero is no usable ratio, so it is read as equal speed.
    const auto code = write({.objects = {{.motion = Motion{.keyframes = {{}}, .speedRatio = 0}}}});
    EXPECT_EQ(parse(*code)->objects[0].motion->speedRatio, 1);
}

TEST(LevelCode, SaysWhyACodeIsMalformed) {
    const std::string wall = record(ObjectKind::Wall);
    // All of these are sealed with a matching checksum, so the reader must find the mistake in the
    // sections themselves. The frame length 61, 61 promises 3843 points that never come, and a
    // bare wall record is too short after a version 3 header, though it would do without one.
    const std::pair<std::string, const char*> cases[] = {
        {header + settings.substr(0, 12), "ends too early"},
        {"0" + digits({4, 30, 0, 3, 0, 61, 61}) + settings, "ends too early"},
        {header + settings + wall, "ends too early"},
        {settings + wall.substr(0, 11), "ends too early"},
        {settings + digits({0}) + wall.substr(1), "bad length"},
        {settings + "?" + wall.substr(1), "bad length"},
        {settings + digits({12, objectKindCount}) + wall.substr(2), "unknown kind"},
        {"^" + digits({0, 0, 2, 0, 0, 0, 0, 31, 0, 31, 0}) + settings, "wall that the frame lacks"},
    };
    for (const auto& [sections, reason] : cases) {
        const auto level = parse(sealed(sections));
        ASSERT_FALSE(level) << sections;
        EXPECT_THAT(level.failure().message, HasSubstr(reason)) << sections;
    }
}

TEST(LevelCode, ChecksChecksumAndVersion) {
    const std::string code = sealed(header + settings);
    EXPECT_TRUE(isValid(code));
    EXPECT_TRUE(isValid(playForm(code)));
    // The checksum and version functions look only at the raw form, while isValid also unpacks the
    // play form.
    EXPECT_FALSE(hasValidChecksum(playForm(code)));
    EXPECT_EQ(versionOf(code), 3);
    EXPECT_EQ(versionOf(playForm(code)), -1);

    std::string plainSum = code;
    // Lowers the sum by one, as if it had started at zero. The last digit must not be 0 here, or
    // the index would be -1.
    plainSum.back() = codeAlphabet[charToInt(code.back()) - 1];
    EXPECT_FALSE(isValid(plainSum));

    // A code from a later version keeps a correct checksum but is not valid, which lets a caller
    // tell it from a damaged one.
    const std::string newer = sealed(headerOfVersion(4) + settings);
    EXPECT_FALSE(isValid(newer));
    EXPECT_TRUE(hasValidChecksum(newer));

    EXPECT_TRUE(isValid("\u00E0" + CompressText("\u00E0??" + digits({0, 0, 5, 40})))) << "224 + 63 + 63, not bytes";
}

TEST(LevelCode, ChecksSurviveTextsThatAreNoCode) {
    const std::string play = playForm(sealed(header + settings));
    // The last text is 2 MiB of one letter, which packs so small that its size shows only when it
    // is unpacked.
    for (const std::string& text : std::vector<std::string>{"", "0", "/h", "ssss", "\u00E0", "\u00E0!!", "\xFF\xFE",
                                                            play.substr(0, 30), playForm(std::string(2 << 20, 's'))}) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_FALSE(isValid(text));
        EXPECT_FALSE(parse(text));
        EXPECT_EQ(versionOf(text), -1);
        if (text != "ssss") {
            EXPECT_EQ(readSide(text), -1);
        }
    }
}

TEST(LevelCode, AMutatedCodeIsRefusedOrSettlesAfterOneSave) {
    Random random(1);
    int saved = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string code = samples::mutated(samples::seedCode(random), random);
        const auto level = parse(code);
        if (!level) continue;
        if (const auto first = write(*level)) {
            ++saved;
            // The first save may still tidy up odd values, so it is not compared with the mutated
            // code; from then on the text must stay the same.
            ASSERT_EQ(*write(*parse(*first)), *first) << code;
        }
    }
    // Guards against a test that passes because nearly all codes were refused; the fixed seed
    // keeps the count the same from run to run.
    EXPECT_GT(saved, 1000);
}

TEST(LevelCode, FormsNestAndOpenWithStandardTools) {
    const std::string raw = *write(samples::everything());
    const std::string play = playForm(raw);
    EXPECT_TRUE(play.starts_with("\u00E0H4sI"));
    EXPECT_EQ(play.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(*DecompressText(editForm(play)), play);
    EXPECT_FALSE(DecompressText(play));
    EXPECT_FALSE(DecompressText(raw));

    const test::TempFolder folder;
    // Drops the two bytes of the mark and swaps the letters back, so that standard tools can read
    // the rest. Each stream is a temporary that closes at the end of its statement, so both files
    // are complete before the command runs.
    std::ofstream(folder / "payload") << replaceAll(
        replaceAll(replaceAll(play.substr(2), "\u00E8", "+"), "\u00EC", "/"), "\u00F2", "=");
    std::ofstream(folder / "raw") << raw;
    const auto command = fmt::format("cd '{}' && base64 -d payload | gzip -d | cmp - raw", folder.path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(LevelCode, StoresPositionsForHints) {
    EXPECT_EQ(getCodeFromPosition({0, 8}), digits({30, 61, 61, 61}));
    // Positions outside the range are held at its edge instead of being refused.
    EXPECT_EQ(getCodeFromPosition({-40, 80}), digits({0, 0, 61, 61}));
    EXPECT_EQ(getPositionFromCode(digits({31, 0}) + "??"), Vec2(0, -8));
}

// To the last bit: a step is rebuilt as its count times the single-precision step, less one.
TEST(CodeDigits, ScaleFactorsLandOneStepLow) {
    // Factors above 1 are kept as reciprocals, so they get coarser as they grow: 50 comes back as
    // about 3844 / 78 and 100 as about 3844 / 40.
    for (const auto& [factor, stored] : std::initializer_list<std::pair<float, float>>{{1, 0.999479771f},
                                                                                       {2, 1.99792123f},
                                                                                       {0.5f, 0.499479771f},
                                                                                       {0.2f, 0.199791908f},
                                                                                       {50, 49.282135f},
                                                                                       {100, 96.1004486f},
                                                                                       {1.0001f, 1}}) {
        EXPECT_EQ(storedScale(factor), stored) << factor;
    }
}

TEST(MovementCurves, GiveTheTunedValues) {
    using Rows = std::initializer_list<std::pair<float, float>>;
    for (const auto& [fraction, seconds] : Rows{{0, 0.05f},
                                                {0.1f, 0.2913f},
                                                {0.22f, 1},
                                                {0.5f, 8.807f},
                                                {0.7f, 36.5f},
                                                {0.95f, 211.33f},
                                                {0.9501f, 600},
                                                {0.99f, 2700},
                                                {0.995f, foreverSeconds}}) {
        EXPECT_NEAR(GetTimeY(fraction), seconds, std::abs(seconds) * 2e-4) << fraction;
    }
    // This curve gives only the size of the speed, with the direction stored apart. The older one
    // below has its standstill at 0.5 and carries the direction in its sign.
    for (const auto& [fraction, speed] : Rows{{0.1f, 90}, {0.8f, 720}, {0.85f, 1040}, {0.9f, 1359}, {1, 1999}}) {
        EXPECT_EQ(getRotationYV2(fraction), speed) << fraction;
    }
    for (const auto& [fraction, speed] : Rows{{0, -3600}, {0.22f, -377}, {0.5f, 0}, {0.8f, 466}, {1, 3600}}) {
        EXPECT_EQ(getRotationY(fraction), speed) << fraction;
    }
    EXPECT_NEAR(GetTimeY(timeFraction(2.3f)), 2.3f, 1e-4);
    EXPECT_NEAR(getRotationYV2(spinFraction(1500)), 1500, 1);
    // The curve ends at 1999, so a faster spin is held at the fraction 1.
    EXPECT_EQ(spinFraction(3600), 1);
}

} // namespace
} // namespace pinvale::levelcode
