#include "levelcode/levelCreator.h"

#include "editor/placableParent.h"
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
    placeExit({.side = ExitSide::Right});
    editorFrame->ballHolder->setLocalPosition(BallHolderDescription{}.position);
}

Vec2 levelCreator::levelPosition(const Object& object) const {
    return object.parent()->get<placableParent>() ? toLevel(object.position()) : Vec2(object.localPosition());
}

void levelCreator::setLevelPosition(Object& object, Vec2 position) const {
    if (object.parent()->get<placableParent>()) {
        object.setPosition(creativeLevel->transform().point(position));
    } else {
        object.setLocalPosition(position);
    }
}

ExitDescription levelCreator::describeExit() const {
    const LevelFrame& frame = *editorFrame;
    const WallSpan exit = LevelFrame::spanOf(*frame.redWall);
    if (frame.isCustom()) {
        return {.position = frame.redWallDistance, .halfLength = exit.halfLength, .segment = frame.selectedWallIndex};
    }
    return {.side = sideAtAngle(exit.angle),
            .position = isHorizontal(exit.angle) ? exit.center.x : exit.center.y,
            .halfLength = exit.halfLength};
}

void levelCreator::placeExit(const ExitDescription& exit) {
    editorFrame->resetWalls();
    editorFrame->placeExit(exit, editorFrame->isCustom());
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
