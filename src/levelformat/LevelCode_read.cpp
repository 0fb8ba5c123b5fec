/*
 * Reads a code from front to back into a `LevelDescription`. `parse` unpacks the text, cuts off
 * the checksum and passes one `Reader` through the opening, the optional frame, the settings and
 * then the objects, each with its movement. Nothing but the reader's position marks where a
 * section starts, so each must consume exactly its own characters, in this order. The version from
 * the header decides which movement fields are present. Failures collect in the reader and are
 * looked at between objects and at the end.
 */
#include <fmt/core.h>

#include "levelformat/CodeLayout.h"
#include "levelformat/FrameGeometry.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Strings.h"

namespace pinvale::levelcode {
namespace {

using namespace layout;

/// Walks a code. A character outside the alphabet reads as 0. So does the end, which also leaves a failure: the
/// sections can then be read without a test after each field.
class Reader {
public:
    // Only a view is kept, so the text must outlive the reader.
    explicit Reader(std::u32string_view text) : text_(text) {}

    bool atEnd() const { return position_ >= text_.size(); }
    bool nextIs(char32_t character) const { return !atEnd() && text_[position_] == character; }

    const std::optional<Failure>& failure() const { return failure_; }
    void fail(std::string_view reason) {
        // The first reason is kept, since later failures tend to follow from it.
        if (!failure_) failure_ = Failure{fmt::format("{} (at character {})", reason, position_)};
    }

    void skip(int count) {
        // Skipping goes through `strictDigit`, so running past the end is a failure here too.
        for (int i = 0; i < count; ++i) strictDigit();
    }

    /// Empty for a character outside the alphabet.
    std::optional<int> strictDigit() {
        if (atEnd()) {
            fail("the code ends too early");
            return std::nullopt;
        }
        // The position moves on even for a foreign character, which keeps the fields after it
        // aligned.
        const int value = charToInt(text_[position_++]);
        return value < 0 ? std::nullopt : std::optional(value);
    }

    int digit() { return strictDigit().value_or(0); }

    int number() {
        // The high digit is read in a statement of its own, because the operands of `+` may be
        // evaluated in either order.
        const int high = digit();
        return high * radix + digit();
    }

    float fraction() { return fractionFromStep(number()); }

    float real(Span span, StepMemory& memory) {
        const int step = number();
        const float value = fromStep(span, step);
        memory.remember(span, value, step);
        return value;
    }

    Vec2 pair(Span first, Span second, StepMemory& memory) {
        const float x = real(first, memory);
        return {x, real(second, memory)};
    }

    std::vector<Vec2> points(int count, Span x, Span y, StepMemory& memory) {
        std::vector<Vec2> result;
        // The test for a failure stops a large count on a short text from filling the list with
        // points that are not there.
        for (int i = 0; i < count && !failure_; ++i) result.push_back(pair(x, y, memory));
        return result;
    }

private:
    std::u32string_view text_;
    std::size_t position_ = 0;
    std::optional<Failure> failure_;
};

void readIdAndPartner(Reader& in, ObjectDescription& object) {
    object.id = in.number();
    // The partner is stored plus one, so that 0 can mean none.
    if (const int stored = in.number(); stored > 0) object.partner = stored - 1;
}

// Each section of the layout has its reader here and its writer in LevelCode_write.cpp, under the same name.

namespace movementBlockV1 {

void read(Reader& in, ObjectDescription& object) {
    PointPath& path = object.pointPath.emplace();
    const int count = in.digit();
    // With fewer than two points the block is just this one digit, and the object keeps an empty
    // path.
    if (count < 2) return;
    path.mode = static_cast<PathMode>(in.digit());
    path.activationMode = in.digit();
    readIdAndPartner(in, object);
    path.speed = in.fraction();
    path.points = in.points(count, Span::FieldX, Span::FieldY, object.stepsRead);
}

} // namespace movementBlockV1

namespace movementBlockV2 {

float readTotalRotation(Reader& in, StepMemory& memory) {
    const int turnsDigit = in.digit();
    const bool negative = turnsDigit >= negativeTurns;
    // A turns digit of 31 means one whole turn, negative: with step 961, which is 90 degrees, the
    // result is -450. The digit 30 is a negative rotation of less than a turn.
    const int turns = negative ? turnsDigit - negativeTurns : turnsDigit;
    const int step = in.number();
    const float size = fromStep(Span::Angle, step) + static_cast<float>(360 * turns);
    // Adding the turns rounds the angle, and it is the rounded one that comes back to the writer.
    memory.remember(Span::Angle, std::fmod(size, 360.0f), step);
    return negative ? -size : size;
}

PathKeyframe readKeyframe(Reader& in, StepMemory& memory) {
    PathKeyframe keyframe;
    keyframe.start = static_cast<StartMode>(in.digit());
    keyframe.time = in.fraction();
    keyframe.returnStart = static_cast<StartMode>(in.digit());
    keyframe.returnTime = in.fraction();
    keyframe.position = in.pair(Span::FieldX, Span::FieldY, memory);
    keyframe.rotation = readTotalRotation(in, memory);
    keyframe.scale = in.pair(Span::ScaleX, Span::ScaleY, memory);
    return keyframe;
}

/// A stored 0 would divide by zero, and reads as 1.
int speedRatioOf(int stored) {
    // Stored 3 is a ratio of 3, and stored 1002 becomes -2, the form for a ratio that divides.
    return stored > largestSpeedRatio ? largestSpeedRatio - stored : std::max(stored, 1);
}

void read(Reader& in, int version, ObjectDescription& object) {
    Motion& motion = object.motion.emplace();
    const int count = in.digit();
    motion.spin = in.fraction();
    const int flags = in.digit();
    motion.freezeOnHit = (flags & freezeOnHitFlag) != 0;
    // The value 3 sets both freezes, and so would larger digits.
    motion.freezeOnButton = flags >= freezeOnButtonFlag;
    if (version >= 3) motion.freezeTime = in.fraction();

    // Without keyframes, the mode, partner, speed ratio and loop index are absent from the code,
    // not stored as zeros. Reading them anyway would shift everything after them.
    if (count > 0) {
        motion.mode = static_cast<PathMode>(in.digit());
        readIdAndPartner(in, object);
        motion.speedRatio = speedRatioOf(in.number());
        if (version >= 2) motion.loopIndex = in.digit();
        for (int i = 0; i < count; ++i) motion.keyframes.push_back(readKeyframe(in, object.stepsRead));
    }
    if (version >= 2) {
        // From version 2 on the ID stands here as well, so that an object without keyframes has
        // one. When both are present, this one replaces the first.
        object.id = in.number();
        // The digits 0, 1 and 2 stand for -1, 0 and 1. A foreign character leaves the default
        // direction.
        if (const auto digit = in.strictDigit()) motion.spinDirection = *digit - 1;
    }
}

} // namespace movementBlockV2

namespace connectionList {

/// Unlike every other number, these IDs put their low digit first.
void read(Reader& in, int version, ObjectDescription& object) {
    const bool oneDigit = isActionButton(object.kind) && version <= 2;
    for (int left = in.digit(); left > 0; --left) {
        const int low = in.digit();
        // The digits 5 and 1 give 5 + 62 = 67. Action buttons up to version 2 hold one digit for
        // each link, so their IDs end at 61.
        object.links.push_back(oneDigit ? low : low + in.digit() * radix);
    }
}

} // namespace connectionList

void readMovement(Reader& in, int version, ObjectDescription& object) {
    // A code without a version stores no movement, and the next record follows directly.
    if (version < 0) return;
    // Version 0 knows only point paths and writes them unmarked. Later versions put a marker in
    // front, which must be skipped before the block's count.
    if (version == 0 || in.nextIs(pointPathMarker)) {
        if (version > 0) in.skip(1);
        movementBlockV1::read(in, object);
        return;
    }
    movementBlockV2::read(in, version, object);
    if (hasLinks(object.kind)) connectionList::read(in, version, object);
}

namespace objectRecord {

void read(Reader& in, ObjectDescription& object) {
    const int sizeChar = in.strictDigit().value_or(-1);
    // The length counts its own digit: with the kind, position, rotation and scale that makes 12.
    // Anything less could not hold those fields.
    if (sizeChar < recordLength) return in.fail("an object record has a bad length");
    const int typechar = in.strictDigit().value_or(-1);
    const auto kind = kindOfDigit(typechar);
    if (!kind) return in.fail("an object is of an unknown kind");

    object.kind = *kind;
    object.position = in.pair(Span::FieldX, Span::FieldY, object.stepsRead);
    object.rotation = in.real(Span::Angle, object.stepsRead);
    object.scale = in.pair(Span::ScaleX, Span::ScaleY, object.stepsRead);
    if (sizeChar > recordLength) {
        object.detail = in.digit();
        // Characters beyond the detail are passed over, so a record of length 15 gives its detail
        // and skips two more.
        in.skip(sizeChar - recordLength - 1);
    }
}

} // namespace objectRecord

/// Leaves the reader at the body, and tells whether that opens with a frame section.
bool readOpening(Reader& in, std::u32string_view code, LevelDescription& level) {
    // Header fields are looked up by their position in `code`, without moving the reader. It then
    // passes the header by its stored length.
    level.version = headerDigit(code, Version);
    int headerLength = 0;
    if (in.nextIs(headerMarker)) {
        headerLength = std::max(headerDigit(code, Length), 0);
        if (const int zoom = headerDigit(code, Zoom); zoom >= 0) level.zoomIndex = zoom;
        level.customExitSide = static_cast<ExitSide>(std::max(headerDigit(code, CustomSide), 0));
        in.skip(headerLength);
    } else if (in.nextIs(prefixMarker)) {
        in.skip(1);
        const bool hasSpider = in.nextIs(spiderMarker);
        // The character after the prefix is consumed whether or not it announces a spider; only a
        // spider has a position after it.
        in.skip(1);
        if (hasSpider) level.spider = in.pair(Span::FrameX, Span::FrameY, level.stepsRead);
    }
    // A header with a length above 0 is followed by a frame section, even if that holds no points.
    // Codes without one show a frame by its marker.
    return headerLength > 0 || in.nextIs(oldFrameMarker);
}

namespace frameSection {

void read(Reader& in, LevelDescription& level) {
    // This passes the old frame marker or, after a header, the character at position `Length`,
    // where `readOpening` stopped. With a length of 4 that is the version digit.
    in.skip(1);
    // Only the high digit of the exit's segment is here; the settings block adds the low one. A 1
    // here and a 5 there make segment 67.
    level.exit.segment = in.digit() * radix;
    const int count = in.number();
    level.frame = in.points(count, Span::FrameX, Span::FrameY, level.stepsRead);
}

} // namespace frameSection

namespace settingsBlock {

void read(Reader& in, LevelDescription& level) {
    level.bounces = in.number();
    if (level.hasCustomFrame()) {
        level.exit.segment += in.digit();
        if (level.exit.segment >= segmentCount(level.frame)) in.fail("the exit is on a wall that the frame lacks");
    } else {
        level.exit.side = static_cast<ExitSide>(in.digit());
    }
    // The side must be known first, because a top or bottom exit uses a narrower span than a left
    // or right one.
    level.exit.position = in.real(exitSpan(level.hasCustomFrame(), level.exit.side), level.stepsRead);
    level.exit.halfLength = in.real(Span::Size, level.stepsRead);
    level.ballHolder.position = in.pair(Span::FieldX, Span::FieldY, level.stepsRead);
    level.ballHolder.scale = in.real(Span::Size, level.stepsRead);
}

} // namespace settingsBlock

void readObjects(Reader& in, LevelDescription& level) {
    while (!in.atEnd() && !in.failure()) {
        // Two digits hold 3844 different IDs, so one more object could not have its own.
        if (level.objects.size() == stepCount) return in.fail("there are more objects than IDs");
        ObjectDescription& object = level.objects.emplace_back();
        // The record comes first because it sets the kind, on which the movement's links depend.
        // If it fails, the reads after it do no harm: the loop ends and `parse` drops the level.
        objectRecord::read(in, object);
        readMovement(in, level.version, object);
    }
}

} // namespace

Result<LevelDescription> parse(std::string_view code) {
    const auto characters = rawCharacters(code);
    if (!characters) return characters.failure();
    if (characters->size() <= checksumLength) return Failure{"the code is too short"};

    // Without the checksum, the end of the text is the end of the last object, which is what
    // `readObjects` waits for.
    Reader in(std::u32string_view(*characters).substr(0, characters->size() - checksumLength));
    LevelDescription level;
    if (readOpening(in, *characters, level)) frameSection::read(in, level);
    settingsBlock::read(in, level);
    readObjects(in, level);
    if (in.failure()) return *in.failure();
    return level;
}

Result<ObjectDescription> parseMotion(std::string_view block) {
    const std::u32string characters = toUtf32(block);
    Reader in(characters);
    ObjectDescription object;
    // The block carries no version, so it is read in the newest layout. Links are not part of it.
    movementBlockV2::read(in, levelCodeVersion, object);
    if (in.failure()) return *in.failure();
    return object;
}

int readSide(std::string_view code) {
    const auto characters = rawCharacters(code);
    if (!characters) return -1;

    Reader in(*characters);
    LevelDescription level;
    // The whole opening and frame must be read, since their lengths decide where the side digit
    // lies. The checksum stays on, as nothing here reads up to the end.
    if (readOpening(in, *characters, level)) frameSection::read(in, level);
    in.skip(2); // the bounces
    const int classicSide = in.digit();
    if (in.failure()) return -1;
    // With a custom frame the settings hold a segment digit in this place, so the side comes from
    // the header, or is -1 if that lacks it.
    return level.hasCustomFrame() ? headerDigit(*characters, CustomSide) : classicSide;
}

Vec2 getPositionFromCode(std::string_view code) {
    const std::u32string characters = toUtf32(code);
    StepMemory unused;
    // The reader's failure is ignored, so missing digits read as 0: an empty text gives (-4, -8),
    // the lowest corner of the span.
    return Reader(characters).pair(Span::FrameX, Span::FrameY, unused);
}

} // namespace pinvale::levelcode
