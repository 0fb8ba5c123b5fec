#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace pinvale {

class Random;

enum class RoomSide { Left, Right, Bottom, Top };

/// A room of the classic mode, as its code holds it. Each index is 0 to 61.
struct ClassicRoom {
    static constexpr Vec2 halfSize{2, 4};
    static constexpr int mostBounces = 929; ///< What a code can hold.

    int ballXIndex = 0;
    int ballYIndex = 0;
    int sizeIndex = 0;
    int positionIndex = 0;
    RoomSide side = RoomSide::Top;
    int bounces = 1;

    Vec2 ballPosition() const;
    /// The axis along which the exit runs: 0 for x, 1 for y.
    int exitAxis() const { return side == RoomSide::Left || side == RoomSide::Right ? 1 : 0; }
    /// From its lower or left end to its other, on the middle line of its wall.
    Rect exit() const;

    /// Five characters, or six from 15 bounces on.
    std::string code() const;
    /// Nothing for a text that is no room's code.
    static std::optional<ClassicRoom> fromCode(std::string_view code);

    bool operator==(const ClassicRoom&) const = default;
};

struct GeneratedRoom {
    ClassicRoom room;
    Vec2 aim; ///< The direction of the shot that the room was built around.
};

/// Shoots a ray from a random place, lets it bounce, and puts the exit where it ends. It tries again while the ray
/// would meet the exit early or leave too near its edge; after 30,000 tries the last room stands.
GeneratedRoom generateRoom(int bounces, Random& random);

} // namespace pinvale
