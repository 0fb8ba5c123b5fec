#include "levelcode/levelCreator.h"

#include "levelcode/LevelFrame.h"

namespace pinvale {
namespace {

constexpr float ballScale = 0.2f;
constexpr float smallestBallHolder = 0.4f;
constexpr float largestBallHolder = 2;

} // namespace

void levelCreator::resetWalls() {
    realFrame->resetWalls();
}

void levelCreator::resetCreativeWalls() {
    editorFrame->resetWalls();
    const float angle = editorFrame->redWall->localAngle();
    LevelFrame::place(*editorFrame->redWall,
                      {classicExitPoint(ExitSide::Right, 0), angle, ExitDescription{}.halfLength});
    editorFrame->ballHolder->setLocalPosition(BallHolderDescription{}.position);
}

void levelCreator::fullResetCreativeWalls() {
    LevelFrame& frame = *editorFrame;
    frame.selectedWall = frame.walls[static_cast<int>(ExitSide::Right)];
    frame.pomocniWall = frame.walls[LevelFrame::spareWallIndex];
    frame.uncutWall = classicSide(ExitSide::Right);
    frame.redWall->setLocalAngle(frame.uncutWall.angle);
    resetCreativeWalls();
}

void levelCreator::changeRedWallScaleChange(float change) {
    editorFrame->resizeRedWall(startRedScale * change);
}

void levelCreator::changeBallHolederSizeChange(float change) {
    setBallHolderScale(std::clamp(startBallHolderScale * change, smallestBallHolder, largestBallHolder));
}

void levelCreator::setBallHolderScale(float scale) {
    editorFrame->ballHolder->setLocalScale(Vec2(scale));
    if (scale > 0) ball->setLocalScale(Vec2(ballScale / scale));
}

} // namespace pinvale
