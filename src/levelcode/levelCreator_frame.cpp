/*
 * Gathers the objects of each kind of level into a LevelFrame and, for the editor, places and
 * sizes the red wall and the ball holder. The red wall lies on a classic side while `prefabWalls`
 * is empty, and on a segment of the custom outline otherwise, so the code that describes, places
 * or resizes it branches on that. Only one wall is under it at a time: its pose is kept in
 * `previousPos`, `previousRot` and `previousScale`, and placeExit puts it back before the red wall
 * moves on.
 */
#include "levelcode/levelCreator.h"

#include "editor/placableParent.h"
#include "userlevels/userLevel.h"

namespace pinvale {
namespace {

constexpr float ballScale = 0.2f;
constexpr float smallestBallHolder = 0.4f;
constexpr float largestBallHolder = 2;
constexpr float shortestRedWall = 0.25f;

/// The red wall stays this far from the ends of its wall.
constexpr float endMargin = 0.1f;

// The local x scale of a wall is its half length. The y scale is passed through unchanged.
void setHalfLength(Object& wall, float halfLength) {
    wall.setLocalScale(Vec2(halfLength, wall.localScale().y));
}

/// When the wall is too short for both limits, the lower one wins.
float keepWithin(float offset, float halfLength, float wallHalfLength) {
    // A wall of half length 2 with a red wall of 0.5 gives a reach of 1.4, so an offset of 1.8
    // becomes 1.4. With 0.4 and 0.5 the reach is -0.2, and the result is 0.2 for any offset.
    const float reach = wallHalfLength - halfLength - endMargin;
    return std::max(std::min(offset, reach), -reach);
}

} // namespace

LevelFrame levelCreator::realFrame() {
    return {.root = realLevel,
            .walls = realWalls,
            .classicWallsHolder = classicWallsHolderReal,
            .prefabWallsHolder = prefabWallsHolderReal,
            .trianglesHolder = trianglesHolderReal,
            .helperWallL = helperWallsLReal,
            .helperWallR = helperWallsRReal,
            .redWall = realRedWall,
            .laser = laserTransform,
            .ballHolder = realBallHolderTransform,
            .obstacleHolder = realObstacleHolder,
            .prefabWalls = prefabWallsReal,
            .selectedWall = selectedRealWall,
            .wallsStartPos = realWallsStartPos,
            .wallsStartRot = realWallsStartRot,
            .wallsStartScale = realWallsStartScale,
            .wallPrefab = wallPrefab,
            .defaultMaterial = defaultMaterial,
            .defaultMaterialLightMode = defaultMaterialLightMode};
}

LevelFrame levelCreator::levelModeFrame() {
    return {.root = levelModeLevel,
            .walls = levelModeWalls,
            .classicWallsHolder = classicWallsHolderLevel,
            .prefabWallsHolder = prefabWallsHolderLevel,
            .trianglesHolder = trianglesHolderLevel,
            .helperWallL = helperWallsLLevel,
            .helperWallR = helperWallsRLevel,
            .redWall = levelModeRedWall,
            .laser = laserLevelModeTransform,
            .ballHolder = levelModeBallHolder,
            .obstacleHolder = levelModeObstacleHolder,
            .prefabWalls = prefabWallsLevel,
            .selectedWall = selectedLevelModeWall,
            .wallsStartPos = levelModeStartPos,
            .wallsStartRot = levelModeStartRot,
            .wallsStartScale = levelModeStartScale,
            .wallPrefab = wallPrefab,
            .defaultMaterial = defaultMaterial,
            .defaultMaterialLightMode = defaultMaterialLightMode};
}

// A slot brings its own objects but uses the start transforms of the real level, so
// rememberStartTransforms has to record those before a slot's walls can be reset from them.
LevelFrame levelCreator::frameOf(userLevel& slot) {
    return {.root = slot.userlevel,
            .walls = slot.walls,
            .classicWallsHolder = slot.classicWallsHolder,
            .prefabWallsHolder = slot.prefabWallsHolder,
            .trianglesHolder = slot.trianglesHolder,
            .helperWallL = slot.helperWallL,
            .helperWallR = slot.helperWallR,
            .redWall = slot.redWall,
            .laser = slot.laser,
            .ballHolder = slot.ballHolderTransform,
            .obstacleHolder = slot.obstacleHolder,
            .prefabWalls = slot.prefabWalls,
            .selectedWall = slot.selectedWall,
            .wallsStartPos = realWallsStartPos,
            .wallsStartRot = realWallsStartRot,
            .wallsStartScale = realWallsStartScale,
            .wallPrefab = slot.wallPrefab,
            .defaultMaterial = defaultMaterial,
            .defaultMaterialLightMode = defaultMaterialLightMode};
}

LevelFrame levelCreator::editorFrame() {
    return {.root = creativeLevel,
            .walls = Walls,
            .classicWallsHolder = classicWallsHolder,
            .prefabWallsHolder = prefabWallsHolder,
            .trianglesHolder = trianglesHolder,
            .helperWallL = helperWallsL,
            .helperWallR = helperWallsR,
            .redWall = redWall,
            .laser = creativeLaser,
            .ballHolder = ballHolder,
            .obstacleHolder = obstacleHolder,
            .prefabWalls = prefabWalls,
            .selectedWall = selectedWall,
            .wallsStartPos = WallsStartPos,
            .wallsStartRot = WallsStartRot,
            .wallsStartScale = WallsStartScale,
            .wallPrefab = wallPrefab,
            .defaultMaterial = defaultMaterial,
            .defaultMaterialLightMode = defaultMaterialLightMode,
            .editable = true};
}

// Has to run while the walls still stand in their starting places, as the resets put back whatever
// is recorded here. `StartLaserPos` and `StartLaserScale` hold the pose of the editor's red wall.
// Its angle isn't recorded; fullResetCreativeWalls sets it to that of the right side.
void levelCreator::rememberStartTransforms() {
    realFrame().rememberStartTransforms();
    levelModeFrame().rememberStartTransforms();
    editorFrame().rememberStartTransforms();
    StartLaserPos = redWall->localPosition();
    StartLaserScale = redWall->localScale();
    startBallPosition = ballHolder->localPosition();
}

void levelCreator::resetWalls() {
    realFrame().resetWalls();
}

// Leaves the red wall's angle and `selectedWall` as they are, so after an exit on another side
// this alone isn't a full reset.
void levelCreator::resetCreativeWalls() {
    editorFrame().resetWalls();
    redWall->setLocalPosition(StartLaserPos);
    redWall->setLocalScale(StartLaserScale);
    ballHolder->setLocalPosition(startBallPosition);
}

void levelCreator::fullResetCreativeWalls() {
    resetCreativeWalls();
    selectedWall = Walls[static_cast<int>(ExitSide::Right)];
    // Remembered only after the reset above, so the pose kept is that of the whole wall.
    rememberWallUnderRed(*selectedWall);
    redWall->setLocalAngle(classicSide(ExitSide::Right).angle);
}

void levelCreator::wallsBackToNormal() {
    fullResetCreativeWalls();
    editorFrame().setWalls();
}

// A side outside the list is ignored, and the red wall stays where it was.
void levelCreator::setRedlWall(Vec2 redPosition, float redScale, int side) {
    if (side < 0 || side >= std::ssize(Walls)) return;
    // Taken before the red wall is placed, as placeExit later uses this pose to make the wall
    // whole. It overwrites the pose of the former wall, which must have been put back by then.
    rememberWallUnderRed(*Walls[side]);
    editorFrame().placeOnSide(redPosition, redScale, side);
}

// Besides placing the red wall, this records the distance and the segment that describeExit
// reports, and sets the flag by which setWallsFrame knows that the former exit still holds. An
// index out of range changes none of them.
void levelCreator::setRedlWallFlexible(float redPosition, float redScale, int segment) {
    if (segment < 0 || segment >= std::ssize(prefabWalls)) return;
    rememberWallUnderRed(*prefabWalls[segment]);
    editorFrame().placeOnSegment(redPosition, redScale, segment);
    redWallDistance = redPosition;
    selectedWallIndex = segment;
    redFlexiblePlaced = true;
}

// The local position of an object in a group counts from the group, so its world position is
// converted instead. Any other object's local position is already its place in the level.
// setLevelPosition does the reverse and must make the same distinction.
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

// On a custom outline the position is the signed distance from the middle of the segment. On a
// classic side it is the coordinate along that side: a horizontal red wall centred at (1.5, 4)
// gives 1.5, an upright one at (2, -1) gives -1.
ExitDescription levelCreator::describeExit() const {
    const WallSpan exit = LevelFrame::spanOf(*redWall);
    if (!prefabWalls.empty()) {
        return {.position = redWallDistance, .halfLength = exit.halfLength, .segment = selectedWallIndex};
    }
    return {.side = sideAtAngle(exit.angle),
            .position = isHorizontal(exit.angle) ? exit.center.x : exit.center.y,
            .halfLength = exit.halfLength};
}

void levelCreator::rememberWallUnderRed(const Object& wall) {
    previousPos = wall.localPosition();
    previousRot = wall.localAngles();
    previousScale = wall.localScale();
}

void levelCreator::placeExit(const ExitDescription& exit) {
    // The wall that the red wall leaves is whole again. A custom segment under it may be gone with its frame.
    if (selectedWall) {
        selectedWall->setLocalPosition(previousPos);
        selectedWall->setLocalAngles(previousRot);
        selectedWall->setLocalScale(previousScale);
    }
    if (!prefabWalls.empty()) {
        setRedlWallFlexible(exit.position, exit.halfLength, exit.segment);
    } else {
        setRedlWall(classicExitPoint(exit.side, exit.position), exit.halfLength, static_cast<int>(exit.side));
    }
}

// `change` is a factor on `startRedScale`, not on the current length, so repeated calls don't add
// up. From a start of 1, a factor of 0.1 gives 0.25, the shortest allowed.
void levelCreator::changeRedWallScaleChange(float change) {
    const float halfLength = std::max(startRedScale * change, shortestRedWall);
    if (prefabWalls.empty()) {
        changeRedWallScale(halfLength);
    } else {
        changeRedWallScaleFlexible(halfLength);
    }
}

void levelCreator::changeRedWallScaleFlexible(float halfLength) {
    // The index can outlast its segment, as undoing points removes segments without changing it.
    if (selectedWallIndex >= std::ssize(prefabWalls)) return;
    const Ref<Object> segment = prefabWalls[selectedWallIndex];
    // The segment's limit wins over the shortest length: a half length of 0.3 allows a red wall of
    // 0.2. The inner maximum keeps the limit from going below zero on a segment shorter than the
    // margin.
    setHalfLength(*redWall, std::min(halfLength, std::max(LevelFrame::spanOf(*segment).halfLength - endMargin, 0.0f)));
    // A longer red wall may now pass the end of its segment, so its position is limited again with
    // the new length.
    fixRedPosition(segment);
}

void levelCreator::changeRedWallScale(float halfLength) {
    WallSpan exit = LevelFrame::spanOf(*redWall);
    const int axis = isHorizontal(exit.angle) ? 0 : 1;
    exit.halfLength = std::min(halfLength, fieldHalfSize[axis] - endMargin);
    // Uses the length limited just above. With a field half size of 3 and a half length of 1, the
    // centre stays within 1.9 of the middle, so growing near a corner pushes the red wall inwards.
    exit.center[axis] = keepWithin(exit.center[axis], exit.halfLength, fieldHalfSize[axis]);
    LevelFrame::place(*redWall, exit);
    editorFrame().setWalls();
}

void levelCreator::fixRedPosition(Ref<Object> segment) {
    const WallSpan wall = LevelFrame::spanOf(*segment);
    const WallSpan exit = LevelFrame::spanOf(*redWall);
    const Vec2 along = direction(exit.angle);
    // The dot product keeps only the part of the offset that runs along the wall, so a red wall
    // that lies beside the segment is drawn back onto its line. The direction comes from the red
    // wall's own angle, which must already match the segment.
    redWallDistance = keepWithin(glm::dot(exit.center - wall.center, along), exit.halfLength, wall.halfLength);
    redWall->setLocalPosition(wall.center + along * redWallDistance);
    selectedWall = segment;
    editorFrame().setWallsFlexible();
}

void levelCreator::changeBallHolederSizeChange(float change) {
    // With a start scale of 1, a factor of 3 stops at 2 and a factor of 0.1 stops at 0.4.
    setBallHolderScale(std::clamp(startBallHolderScale * change, smallestBallHolder, largestBallHolder));
}

void levelCreator::setBallHolderScale(float scale) {
    ballHolder->setLocalScale(Vec2(scale));
    // The ball is scaled against its holder so that the product stays 0.2: a holder of 0.5 gives a
    // ball of 0.4. A scale of zero or less leaves the ball alone, which also avoids the division
    // by zero.
    if (scale > 0) ball->setLocalScale(Vec2(ballScale / scale));
}

} // namespace pinvale
