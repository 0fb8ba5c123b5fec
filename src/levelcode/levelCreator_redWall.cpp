/*
 * Moves the level's exit along the frame's walls during a drag. Both update methods record the
 * gesture, pick the wall under the touch, turn the touch into a position along that wall, and
 * leave the clamping and placing to `moveRedWall`. `updateRed` works on the classic sides and
 * measures along a field axis, while `updateRedFlexible` measures from the middle of a segment.
 */
#include "levelcode/levelCreator.h"

#include "editor/placableObject.h"
#include "levelcode/LevelFrame.h"

namespace pinvale {
namespace {

constexpr float shortestRedWall = 0.25f;
constexpr float endMargin = 0.1f;

/// A touch this near a wall's middle line is on that wall.
constexpr float wallReach = 0.25f;

float offsetAlong(const WallSpan& wall, Vec2 touch) {
    return glm::dot(touch - wall.center, direction(wall.angle));
}

float distanceTo(const WallSpan& wall, Vec2 touch) {
    // Clamping the offset measures to the wall's nearer end when the touch lies beyond it, not to
    // the endless line through it.
    return glm::distance(touch, wall.at(std::clamp(offsetAlong(wall, touch), -wall.halfLength, wall.halfLength)));
}

/// The wall that the touch has moved onto, or else the `present` one.
int wallUnder(const std::vector<WallSpan>& walls, Vec2 touch, int present) {
    // The present wall wins while it is in reach, so the exit does not flicker between two walls
    // near a corner.
    if (distanceTo(walls[present], touch) <= wallReach) return present;
    const auto nearest = std::ranges::min_element(walls, {}, [=](const auto& wall) { return distanceTo(wall, touch); });
    return distanceTo(*nearest, touch) <= wallReach ? static_cast<int>(nearest - walls.begin()) : present;
}

} // namespace

bool levelCreator::isFrameWall(Ref<Object> object) const {
    return object == helperWallsL || object == helperWallsR || object->parent() == prefabWallsHolder ||
           object->parent() == classicWallsHolder;
}

std::vector<WallSpan> levelCreator::frameWalls() const {
    using enum ExitSide;
    // The order must match the values of `ExitSide`, because `updateRed` casts between a side and
    // its index here.
    if (prefabWalls.empty()) return {classicSide(Left), classicSide(Right), classicSide(Bottom), classicSide(Top)};
    std::vector<WallSpan> walls;
    for (const Ref<Object>& segment : prefabWalls) walls.push_back(LevelFrame::spanOf(*segment));
    return walls;
}

void levelCreator::updateRed(Vec2 mousePosition) {
    recordGesture(changeType::RedWallChanged);
    const std::vector<WallSpan> walls = frameWalls();
    ExitDescription exit = describeExit();
    const int side = wallUnder(walls, mousePosition, static_cast<int>(exit.side));
    const int axis = isHorizontal(walls[side].angle) ? 0 : 1;
    exit.side = static_cast<ExitSide>(side);
    exit.position = mousePosition[axis];
    moveRedWall(exit, fieldHalfSize[axis] - endMargin);
}

void levelCreator::updateRedFlexible(Vec2 mousePosition) {
    recordGesture(changeType::RedWallChanged);
    const std::vector<WallSpan> walls = frameWalls();
    ExitDescription exit = describeExit();
    exit.segment = wallUnder(walls, mousePosition, std::min(exit.segment, static_cast<int>(walls.size()) - 1));
    exit.position = offsetAlong(walls[exit.segment], mousePosition);
    moveRedWall(exit, std::max(walls[exit.segment].halfLength - endMargin, 0.0f));
}

void levelCreator::moveRedWall(ExitDescription exit, float reach) {
    // It shrinks to fit a short wall, and grows back if the same drag leads on to a longer one.
    exit.halfLength = std::min(std::max(startRedScale, shortestRedWall), reach);
    // With a reach of 1.9 and a half-length of 0.5, the position stays within -1.4 to 1.4. The
    // half-length was capped at the reach first, so the lower bound cannot pass the upper one,
    // which `std::clamp` requires.
    exit.position = std::clamp(exit.position, exit.halfLength - reach, reach - exit.halfLength);
    placeExit(exit);
}

} // namespace pinvale
