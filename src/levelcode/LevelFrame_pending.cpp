// clang-format off
#include "levelcode/LevelFrame.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto LevelFrame::spanOf(const Object& wall) -> WallSpan { return {}; } // PENDING
void LevelFrame::place(Object& wall, const WallSpan& span) {} // PENDING
void LevelFrame::resetWalls() {} // PENDING
void LevelFrame::clearOutline() {} // PENDING
void LevelFrame::buildOutline(std::span<const Vec2> points) {} // PENDING
auto LevelFrame::addSegment(const WallSpan& span) -> Ref<Object> { return {}; } // PENDING
auto LevelFrame::addCorner(const std::array<Vec2, 3>& triangle) -> Ref<Object> { return {}; } // PENDING
void LevelFrame::applySettings(const LevelDescription& level) {} // PENDING
void LevelFrame::setRedWall(Vec2 position, float halfLength, int side) {} // PENDING
void LevelFrame::setRedWallFlexible(float distance, float halfLength, int segment) {} // PENDING
void LevelFrame::setWalls() {} // PENDING
void LevelFrame::setWallsFlexible() {} // PENDING
void LevelFrame::resizeRedWall(float halfLength) {} // PENDING
void LevelFrame::fixRedPosition(Ref<Object> segment) {} // PENDING
void LevelFrame::resizeOnClassicSide(float halfLength) {} // PENDING
void LevelFrame::showSegment(Object& segment, bool shown) const {} // PENDING

} // namespace pinvale
