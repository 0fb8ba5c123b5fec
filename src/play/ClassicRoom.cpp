/*
 * Turns a classic room's indexes into places, packs them into a code and back, and makes new rooms
 * by tracing a bouncing ray. generateRoom draws the indexes and an aim, trace finds the wall
 * points, and the last of them fixes the exit, which isFair then tests. The test runs on places
 * worked out from the indexes, so rounding is already part of what it accepts.
 */
#include "play/ClassicRoom.h"

#include <array>
#include <vector>

#include "levelformat/CodeDigits.h"
#include "platform/core/Random.h"

namespace pinvale {

namespace {

constexpr int indexCount = 62;
constexpr int lastIndex = indexCount - 1;
constexpr int bounceDigits = 15; ///< The fifth character holds a side and one of this many values.

constexpr Vec2 ballRange{1.2f, 3};
constexpr Vec2 exitRange{1.85f, 3.85f};
// A 62nd of twice exitRange, so index 61 lies one step short of the far end.
constexpr Vec2 exitStep{0.05967742f, 0.12419354f};
constexpr Vec2 exitGrowth{1.7f, 2.5f};
constexpr float shortestExit = 2;

constexpr Vec2 reach{1.7f, 3.7f}; ///< Of the ball's centre.
constexpr int mostAttempts = 30000;

/// Negative: an earlier bounce must keep the ball's radius clear of the closed exit.
constexpr float redDistance = -0.2f;
/// This far beyond its last point, the ray must still be `edgeClearance` from the exit's ends.
constexpr float outDistance = 0.6f;
constexpr float edgeClearance = 0.2f;

struct Hit {
    Vec2 point;
    RoomSide side;
};

/// Fills `hits` with the ray's points on the walls, and returns its direction at the last.
Vec2 trace(Vec2 point, Vec2 heading, std::vector<Hit>& hits) {
    for (Hit& hit : hits) {
        // copysign picks the wall ahead, so these are the times until the centre reaches each, and
        // the shorter one wins. A heading of 0 on an axis gives an infinite time there, which
        // loses to the other axis.
        const float tx = (std::copysign(reach.x, heading.x) - point.x) / heading.x;
        const float ty = (std::copysign(reach.y, heading.y) - point.y) / heading.y;
        const bool sideways = std::abs(tx) < std::abs(ty);
        point += heading * (sideways ? tx : ty);
        hit.point = point;
        hit.side = sideways ? (heading.x > 0 ? RoomSide::Right : RoomSide::Left)
                            : (heading.y > 0 ? RoomSide::Top : RoomSide::Bottom);
        // The last heading stays unmirrored, as isFair follows it out through the wall.
        if (&hit != &hits.back()) (sideways ? heading.x : heading.y) *= -1;
    }
    return heading;
}

bool isFair(const ClassicRoom& room, const std::vector<Hit>& hits, Vec2 lastHeading) {
    const int axis = room.exitAxis();
    const Rect exit = room.exit();
    const auto liesWithin = [&](float along, float margin) {
        return along + margin < exit.max[axis] && along - margin > exit.min[axis];
    };
    const auto meetsExit = [&](const Hit& hit) {
        return hit.side == room.side && liesWithin(hit.point[axis], redDistance);
    };

    // The 0.6 is measured across the wall, not along the ray. From x = 0.4 on the top wall with
    // heading (0.5, 1) the ray gets to 0.4 + 0.5 * 0.6 / 1 = 0.7.
    const float out = hits.back().point[axis] + lastHeading[axis] * outDistance / std::abs(lastHeading[1 - axis]);
    return liesWithin(out, edgeClearance) && std::none_of(hits.begin(), hits.end() - 1, meetsExit);
}

} // namespace

Vec2 ClassicRoom::ballPosition() const {
    return Vec2(ballXIndex, ballYIndex) * (2.0f * ballRange) / float{lastIndex} - ballRange;
}

Rect ClassicRoom::exit() const {
    const int axis = exitAxis();
    const float halfLength = (shortestExit + static_cast<float>(sizeIndex) * exitGrowth[axis] / lastIndex) / 2;
    // Keeps the whole exit within exitRange. The longest exit in a top wall is 3.7 long, which
    // leaves 0 here and puts it in the middle for every positionIndex.
    const float furthest = exitRange[axis] - halfLength;
    const float middle =
        clampTo(static_cast<float>(positionIndex) * exitStep[axis] - exitRange[axis], -furthest, furthest);

    const Vec2 onWall = side == RoomSide::Left || side == RoomSide::Bottom ? -halfSize : halfSize;
    Rect ends{onWall, onWall};
    ends.min[axis] = middle - halfLength;
    ends.max[axis] = middle + halfLength;
    return ends;
}

std::string ClassicRoom::code() const {
    // 100 bounces on Top give 100 / 62 + 45 = 46 as the fifth digit and 100 % 62 = 38 as the
    // sixth. Above mostBounces the quotient reaches 15 and would read as the next side.
    const bool isLong = bounces >= bounceDigits;
    std::string text;
    for (const int digit : {ballXIndex, ballYIndex, sizeIndex, positionIndex,
                            (isLong ? bounces / indexCount : bounces) + bounceDigits * static_cast<int>(side)}) {
        text += levelcode::codeAlphabet.at(digit);
    }
    if (isLong) text += levelcode::codeAlphabet[bounces % indexCount];
    return text;
}

std::optional<ClassicRoom> ClassicRoom::fromCode(std::string_view code) {
    if (code.size() != 5 && code.size() != 6) return std::nullopt;
    std::array<int, 6> digits{};
    for (std::size_t i = 0; i < code.size(); ++i) {
        const std::size_t found = levelcode::codeAlphabet.find(code[i]);
        digits[i] = found == std::string_view::npos ? -1 : static_cast<int>(found);
    }
    if (std::any_of(digits.begin(), digits.end() - 1, [](int digit) { return digit < 0; })) return std::nullopt;

    // The digits 46 and 38 give side 3 and 1 * 62 + 38 = 100 bounces. A fifth digit of 60 or more
    // names no side, and a count of 0 is taken as 1.
    const int side = digits[4] / bounceDigits;
    const int count = code.size() == 5 ? digits[4] % bounceDigits : digits[4] % bounceDigits * indexCount + digits[5];
    if (count < 0 || side > static_cast<int>(RoomSide::Top)) return std::nullopt;
    return ClassicRoom{digits[0], digits[1], digits[2], digits[3], static_cast<RoomSide>(side), std::max(count, 1)};
}

GeneratedRoom generateRoom(int bounces, Random& random) {
    GeneratedRoom made{{.bounces = bounces}, Vec2(0)};
    ClassicRoom& room = made.room;
    std::vector<Hit> hits(bounces + 1);
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        for (int* index : {&room.ballXIndex, &room.ballYIndex, &room.sizeIndex}) *index = random.range(0, indexCount);
        made.aim.x = random.range(-1.0f, 1.0f);
        made.aim.y = random.range(-1.0f, 1.0f);
        // A zero heading reaches no wall and would turn the points into NaN.
        if (made.aim == Vec2(0)) continue;

        const Vec2 lastHeading = trace(room.ballPosition(), made.aim, hits);
        // The side comes first because exitAxis reads it. The index below undoes the formula in
        // exit() and truncates: x = 0.4 gives 2.25 / 0.0597, so 37, whose middle is about 0.36.
        room.side = hits.back().side;
        const int axis = room.exitAxis();
        room.positionIndex =
            std::clamp(static_cast<int>((hits.back().point[axis] + exitRange[axis]) / exitStep[axis]), 0, lastIndex);
        if (isFair(room, hits, lastHeading)) break;
    }
    return made;
}

} // namespace pinvale
