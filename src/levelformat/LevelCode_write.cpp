/*
 * Turns a level description into the text of a level code. write() pushes the header, frame
 * section, settings and then the objects through one Writer, and the order of calls is the order
 * of characters, so moving a call changes the format. The section functions return nothing: the
 * Writer remembers the first failure and finish() reports it. encode() hands the finished text to
 * playForm(), while writeMotion() and getCodeFromPosition() give short fragments without a
 * checksum.
 */
#include <fmt/core.h>

#include "levelformat/CodeLayout.h"
#include "levelformat/LevelCode.h"
#include "platform/core/Strings.h"

namespace pinvale::levelcode {
namespace {

using namespace layout;

/// Collects a code. A value that does not fit leaves a failure that names it as `what`.
class Writer {
public:
    void character(char32_t marker) { text_ += marker; }

    // A value from 0 to radix - 1 adds one character. Anything else adds none, and only the first
    // failure is kept, so callers need no checks between writes: finish() then gives the failure
    // instead of the text.
    void digit(int value, std::string_view what) {
        if (value >= 0 && value < radix) {
            text_ += codeAlphabet[value];
        } else if (!failure_) {
            failure_ = Failure{fmt::format("{} is out of range", what)};
        }
    }

    // The high digit comes first: radix + 3 is written as 1, then 3, and radix * radix - 1 is the
    // largest value that fits. An empty value becomes -1. Its quotient truncates to 0 and passes,
    // but its remainder stays -1, so the second digit records the failure.
    void number(std::optional<int> value, std::string_view what) {
        digit(value.value_or(-1) / radix, what);
        digit(value.value_or(-1) % radix, what);
    }

    void fraction(float value, std::string_view what) { number(fractionToStep(value), what); }

    void real(Span span, float value, const StepMemory& memory, std::string_view what) {
        number(memory.stepOf(span, value), what);
    }

    void pair(Span first, Span second, Vec2 value, const StepMemory& memory, std::string_view what) {
        real(first, value.x, memory, what);
        real(second, value.y, memory, what);
    }

    Result<std::string> finish() const {
        if (failure_) return *failure_;
        return toUtf8(text_);
    }

private:
    std::u32string text_;
    std::optional<Failure> failure_;
};

void writeIdAndPartner(Writer& out, const ObjectDescription& object, int id) {
    out.number(id, "an object's ID");
    // Shifted by one so that 0 can stand for no partner: an empty one gives -1 + 1 = 0, and
    // partner 4 is written as 5.
    out.number(object.partner.value_or(-1) + 1, "a partner's ID");
}

namespace movementBlockV1 {

void write(Writer& out, const ObjectDescription& object, int id) {
    const PointPath& path = *object.pointPath;
    out.character(pointPathMarker);
    out.digit(static_cast<int>(path.points.size()), "the number of path points");
    // With zero or one point the block ends after its count, without mode, IDs or speed.
    if (path.points.size() < 2) return;
    out.digit(static_cast<int>(path.mode) % radix, "a path's mode");
    out.digit(path.activationMode % radix, "a path's activation mode");
    writeIdAndPartner(out, object, id);
    out.fraction(path.speed, "a path's speed");
    for (const Vec2 point : path.points) out.pair(Span::FieldX, Span::FieldY, point, object.stepsRead, "a path point");
}

} // namespace movementBlockV1

namespace movementBlockV2 {

// For -450 degrees, size is 450, which is one turn and 90 degrees over, so the digit is
// negativeTurns + 1 and the angle is 90. The sign lives in the digit alone. Capping the turns at
// negativeTurns - 1 keeps a large positive rotation out of the negative range; the turns beyond it
// are dropped, but the remaining angle is kept.
void writeTotalRotation(Writer& out, float rotation, const StepMemory& memory) {
    constexpr float mostTurns = negativeTurns - 1;
    const float size = std::abs(rotation);
    const int turns = static_cast<int>(std::min(mostTurns, size / 360));
    out.digit(rotation < 0 ? negativeTurns + turns : turns, "a keyframe's rotation");
    out.real(Span::Angle, std::fmod(size, 360.0f), memory, "a keyframe's rotation");
}

void writeKeyframe(Writer& out, const PathKeyframe& keyframe, const StepMemory& memory) {
    out.digit(static_cast<int>(keyframe.start), "a keyframe's start mode");
    out.fraction(keyframe.time, "a keyframe's time");
    out.digit(static_cast<int>(keyframe.returnStart), "a keyframe's start mode");
    out.fraction(keyframe.returnTime, "a keyframe's time");
    out.pair(Span::FieldX, Span::FieldY, keyframe.position, memory, "a keyframe's position");
    writeTotalRotation(out, keyframe.rotation, memory);
    out.pair(Span::ScaleX, Span::ScaleY, keyframe.scale, memory, "a keyframe's scale");
}

void write(Writer& out, const ObjectDescription& object, int id) {
    // An object without motion still writes the block, from these defaults and with a keyframe
    // count of 0.
    static const Motion still;
    const Motion& motion = object.motion ? *object.motion : still;
    out.digit(static_cast<int>(motion.keyframes.size()), "the number of keyframes");
    out.fraction(motion.spin, "a rotation speed");
    out.digit((motion.freezeOnHit ? freezeOnHitFlag : 0) | (motion.freezeOnButton ? freezeOnButtonFlag : 0), "a flag");
    out.fraction(motion.freezeTime, "a freeze time");

    if (!motion.keyframes.empty()) {
        out.digit(static_cast<int>(motion.mode) % radix, "a path's mode");
        writeIdAndPartner(out, object, id);
        // One number holds both directions: 3 stays 3, and -3 becomes largestSpeedRatio + 3.
        out.number(motion.speedRatio < 0 ? largestSpeedRatio - motion.speedRatio : motion.speedRatio, "a speed ratio");
        out.digit(motion.loopIndex, "a loop's keyframe");
        for (const PathKeyframe& keyframe : motion.keyframes) writeKeyframe(out, keyframe, object.stepsRead);
    }
    // Stands outside the condition, so an object with keyframes carries its ID twice in this
    // block.
    out.number(id, "an object's ID");
    // The shift makes room for a negative direction: -1 is written as 0, and 1 as 2.
    out.digit(motion.spinDirection + 1, "a rotation direction");
}

} // namespace movementBlockV2

namespace connectionList {

/// Unlike every other number, these IDs put their low digit first.
void write(Writer& out, const std::vector<int>& links) {
    out.digit(static_cast<int>(links.size()), "the number of linked objects");
    for (const int id : links) {
        // An ID of radix + 2 is written as 2, then 1. number() would give the reverse, so it
        // cannot be used here.
        out.digit(id % radix, "a linked object's ID");
        out.digit(id / radix, "a linked object's ID");
    }
}

} // namespace connectionList

namespace objectRecord {

void write(Writer& out, const ObjectDescription& object) {
    // has_value() adds 1 to the length, which is how the record shows that the optional setting
    // follows the scale.
    out.digit(recordLength + object.detail.has_value(), "a record's length");
    out.digit(typeDigit(object.kind), "an object's kind");
    out.pair(Span::FieldX, Span::FieldY, object.position, object.stepsRead, "an object's position");
    out.real(Span::Angle, wrapDegrees(object.rotation), object.stepsRead, "an object's rotation");
    out.pair(Span::ScaleX, Span::ScaleY, object.scale, object.stepsRead, "an object's scale");
    if (object.detail) out.digit(*object.detail, "an object's setting");
}

} // namespace objectRecord

void writeObject(Writer& out, const ObjectDescription& object, int id) {
    objectRecord::write(out, object);
    // Leaves before the list of links, so a kind that has links writes none when it follows a
    // point path.
    if (object.pointPath) return movementBlockV1::write(out, object, id);
    movementBlockV2::write(out, object, id);
    if (hasLinks(object.kind)) connectionList::write(out, object.links);
}

void writeHeader(Writer& out, const LevelDescription& level) {
    out.character(headerMarker);
    out.digit(Version, "the header's length"); // The version digit doubles as the frame section's first character.
    out.digit(level.zoomIndex, "the zoom");
    out.digit(static_cast<int>(level.customExitSide), "the exit's side");
    // The constant is used rather than level.version, because a level read from an older code is
    // written in the newest layout too.
    out.digit(levelCodeVersion, "the version");
}

namespace frameSection {

void write(Writer& out, const LevelDescription& level) {
    // The wall's index is split over two sections: radix + 3 puts 1 here and leaves 3 for the
    // settings block.
    out.digit(level.exit.segment / radix, "the exit's wall");
    out.number(static_cast<int>(level.frame.size()), "the number of frame points");
    for (const Vec2 point : level.frame) out.pair(Span::FrameX, Span::FrameY, point, level.stepsRead, "a frame point");
}

} // namespace frameSection

namespace settingsBlock {

void write(Writer& out, const LevelDescription& level) {
    const ExitDescription& exit = level.exit;
    out.number(level.bounces, "the number of bounces");
    // Completes the index begun in the frame section. The classic frame has no segments, so the
    // digit holds the side instead.
    out.digit(level.hasCustomFrame() ? exit.segment % radix : static_cast<int>(exit.side), "the exit's wall");
    out.real(exitSpan(level.hasCustomFrame(), exit.side), exit.position, level.stepsRead, "the exit's position");
    out.real(Span::Size, exit.halfLength, level.stepsRead, "the exit's size");
    out.pair(Span::FieldX, Span::FieldY, level.ballHolder.position, level.stepsRead, "the ball holder's position");
    out.real(Span::Size, level.ballHolder.scale, level.stepsRead, "the ball holder's size");
}

} // namespace settingsBlock

} // namespace

Result<std::string> write(const LevelDescription& level) {
    Writer out;
    writeHeader(out, level);
    frameSection::write(out, level);
    settingsBlock::write(out, level);
    for (int index = 0; index < std::ssize(level.objects); ++index) {
        // An object without an ID of its own goes by its place in the list, so the third one gets
        // 2.
        writeObject(out, level.objects[index], level.objects[index].id.value_or(index));
    }
    const auto sections = out.finish();
    // The checksum needs the joined sections, so it comes after the last object. A failure is
    // passed on as it is.
    return sections ? withChecksum(*sections) : sections;
}

Result<std::string> encode(const LevelDescription& level) {
    const auto raw = write(level);
    return raw ? playForm(*raw) : raw;
}

// Gives the newer movement block alone, even if the object has a point path. Neither the record
// nor the links are written, and a missing ID becomes 0.
Result<std::string> writeMotion(const ObjectDescription& object) {
    Writer out;
    movementBlockV2::write(out, object, object.id.value_or(0));
    return out.finish();
}

// Gives four characters, two for x and then two for y.
std::string getCodeFromPosition(Vec2 position) {
    const auto nearestStep = [](Span span, float value) {
        // Where toStep() finds no step, a negative value takes the first one and any other value
        // the last, so the result is still a usable position.
        return toStep(span, value).value_or(value < 0 ? 0 : stepCount - 1);
    };
    Writer out;
    out.number(nearestStep(Span::FrameX, position.x), "x");
    out.number(nearestStep(Span::FrameY, position.y), "y");
    // Taken without a check, which relies on stepCount - 1 fitting into two digits.
    return *out.finish();
}

} // namespace pinvale::levelcode
