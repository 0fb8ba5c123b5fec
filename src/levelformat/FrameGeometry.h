#pragma once

#include "levelformat/LevelDescription.h"

#include <array>
#include <span>
#include <vector>

// Where the walls of a frame go, in the level's own units.
namespace pinvale {

/// The classic frame's walls run through x = ±2 and y = ±4.
inline constexpr Vec2 fieldHalfSize{2, 4};
inline constexpr float wallHalfThickness = 0.1f;

/// Lines that all meet in one place need corners by the square of their number, which a crafted code could drive
/// into the millions. Corners are only drawn, so those past this many are left out.
inline constexpr int mostCorners = 8192;

/// A straight piece of wall.
struct WallSpan {
    Vec2 center{0};
    float angle = 0;
    float halfLength = 0;

    /// The point `offset` from the middle, along the wall's direction.
    Vec2 at(float offset) const { return center + direction(angle) * offset; }
};

/// A whole side of the classic frame. It reaches past its corners to close them.
WallSpan classicSide(ExitSide side);

/// Where an exit `position` along a classic side lies. A digit that is no side counts as the right one.
Vec2 classicExitPoint(ExitSide side, float position);

/// The classic side whose wall has this angle; the right one for any other angle.
ExitSide sideAtAngle(float angle);

/// An exit at this angle lies along the top or the bottom.
bool isHorizontal(float angle);

/// What is left of a classic side on either hand of the exit: the lower or left piece first.
std::array<WallSpan, 2> cutClassicSide(const WallSpan& exit);

/// What is left of a custom segment on either hand of the exit.
std::array<WallSpan, 2> cutSegment(const WallSpan& segment, const WallSpan& exit);

bool samePlace(Vec2 a, Vec2 b);

/// The segment that joins two points of an outline; it points back at `from`.
WallSpan segmentBetween(Vec2 from, Vec2 to);

/// The triangle that fills the notch on the outer side of a corner where two walls end.
std::array<Vec2, 3> cornerTriangle(Vec2 joint, const WallSpan& first, const WallSpan& second);

/// The walls of a custom frame.
struct Outline {
    std::vector<WallSpan> segments;
    std::vector<std::array<Vec2, 3>> corners;
};

/// Joins `points` in order. A point that repeats the one before it ends the line.
Outline traceOutline(std::span<const Vec2> points);

/// How many segments `traceOutline` makes.
int segmentCount(std::span<const Vec2> points);

} // namespace pinvale
