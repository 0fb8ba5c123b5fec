#include "levelcode/LevelFrame.h"

#include "platform/storage/Preferences.h"

namespace pinvale {
namespace {

constexpr int sideCount = 4;
constexpr float shortestRedWall = 0.25f;

/// The red wall stays this far from the ends of its wall.
constexpr float endMargin = 0.1f;

void setHalfLength(Object& wall, float halfLength) {
    wall.setLocalScale(Vec2(halfLength, wall.localScale().y));
}

/// When the wall is too short for both limits, the lower one wins.
float keepWithin(float offset, float halfLength, float wallHalfLength) {
    const float reach = wallHalfLength - halfLength - endMargin;
    return std::max(std::min(offset, reach), -reach);
}

} // namespace

WallSpan LevelFrame::spanOf(const Object& wall) {
    return {wall.localPosition(), wall.localAngle(), wall.localScale().x};
}

void LevelFrame::place(Object& wall, const WallSpan& span) {
    wall.setLocalPosition(span.center);
    wall.setLocalAngle(span.angle);
    setHalfLength(wall, span.halfLength);
}

void LevelFrame::resetWalls() {
    for (int side = 0; side < sideCount; ++side) place(*walls[side], classicSide(static_cast<ExitSide>(side)));
    WallSpan spare = classicSide(ExitSide::Right);
    spare.halfLength = 0;
    place(*walls[spareWallIndex], spare);

    // An opened barrier has shrunk to nothing on both axes.
    laser->setLocalPosition(Vec3(0));
    laser->setLocalScale(Vec3(1, 0.5f, 1));
}

void LevelFrame::clearOutline() {
    prefabWallsHolder->destroyChildren();
    prefabWalls.clear();
    trianglesHolder->destroyChildren();
    helperWallL->hide();
    helperWallR->hide();
    redFlexiblePlaced = false;
}

void LevelFrame::buildOutline(std::span<const Vec2> points) {
    const Outline outline = traceOutline(points);
    for (const WallSpan& segment : outline.segments) addSegment(segment);
    for (const auto& corner : outline.corners) addCorner(corner);
}

Ref<Object> LevelFrame::addSegment(const WallSpan& span) {
    const Ref<Object> segment = wallPrefab();
    place(*segment, span);
    segment->setParent(prefabWallsHolder, Keep::LocalPose);
    return prefabWalls.emplace_back(segment);
}

Ref<Object> LevelFrame::addCorner(const std::array<Vec2, 3>& triangle) {
    const Ref<Object> corner = trianglesHolder->addChild("Triangle");
    const Ref<Mesh> mesh = corner->add<Mesh>();
    mesh->corners.assign(triangle.begin(), triangle.end());
    mesh->color = prefs().getInt("Dark") != 0 ? defaultMaterialLightMode : defaultMaterial;
    return corner;
}

void LevelFrame::showWholeSegments() {
    for (const Ref<Object>& segment : prefabWalls) showSegment(*segment, true);
    helperWallL->hide();
    helperWallR->hide();
}

void LevelFrame::applySettings(const LevelDescription& level) {
    classicWallsHolder->setActive(!level.hasCustomFrame());
    ballHolder->setLocalPosition(level.ballHolder.position);
    ballHolder->setLocalScale(Vec2(level.ballHolder.scale));
    placeExit(level.exit, level.hasCustomFrame());
}

void LevelFrame::placeExit(const ExitDescription& exit, bool onCustomFrame) {
    if (onCustomFrame) {
        setRedlWallFlexible(exit.position, exit.halfLength, exit.segment);
    } else {
        setRedlWall(classicExitPoint(exit.side, exit.position), exit.halfLength, static_cast<int>(exit.side));
    }
}

void LevelFrame::setRedlWall(Vec2 redPosition, float redScale, int side) {
    if (side < 0 || side >= std::ssize(walls)) return;
    selectedWall = walls[side];
    pomocniWall = walls[spareWallIndex];
    uncutWall = spanOf(*selectedWall);
    const float angle = side < sideCount ? classicSide(static_cast<ExitSide>(side)).angle : redWall->localAngle();
    place(*redWall, {redPosition, angle, redScale});
    setWalls();
}

void LevelFrame::setRedlWallFlexible(float redPosition, float redScale, int segment) {
    if (segment < 0 || segment >= std::ssize(prefabWalls)) return;
    selectedWall = prefabWalls[segment];
    uncutWall = spanOf(*selectedWall);
    selectedWallIndex = segment;
    redWallDistance = redPosition;
    redFlexiblePlaced = true;
    place(*redWall, {uncutWall.at(redPosition), uncutWall.angle, redScale});
    setWallsFlexible();
}

void LevelFrame::setWalls() {
    const auto [near, far] = cutClassicSide(spanOf(*redWall));
    place(*selectedWall, near);
    place(*pomocniWall, far);
}

void LevelFrame::setWallsFlexible() {
    for (const Ref<Object>& segment : prefabWalls) showSegment(*segment, segment != selectedWall);
    const auto [left, right] = cutSegment(spanOf(*selectedWall), spanOf(*redWall));
    place(*helperWallL, left);
    place(*helperWallR, right);
    helperWallL->show();
    helperWallR->show();
}

void LevelFrame::showSegment(Object& segment, bool shown) const {
    if (editable) {
        segment.get<Sprite>()->setEnabled(shown);
    } else {
        segment.setActive(shown);
    }
}

void LevelFrame::resizeRedWall(float halfLength) {
    halfLength = std::max(halfLength, shortestRedWall);
    if (isCustom()) {
        changeRedWallScaleFlexible(halfLength);
    } else {
        changeRedWallScale(halfLength);
    }
}

void LevelFrame::changeRedWallScaleFlexible(float halfLength) {
    if (selectedWallIndex >= std::ssize(prefabWalls)) return;
    const Ref<Object> segment = prefabWalls[selectedWallIndex];
    setHalfLength(*redWall, std::min(halfLength, std::max(spanOf(*segment).halfLength - endMargin, 0.0f)));
    fixRedPosition(segment);
}

void LevelFrame::changeRedWallScale(float halfLength) {
    WallSpan exit = spanOf(*redWall);
    const int axis = isHorizontal(exit.angle) ? 0 : 1;
    exit.halfLength = std::min(halfLength, fieldHalfSize[axis] - endMargin);
    exit.center[axis] = keepWithin(exit.center[axis], exit.halfLength, fieldHalfSize[axis]);
    place(*redWall, exit);
    setWalls();
}

void LevelFrame::fixRedPosition(Ref<Object> segment) {
    const WallSpan wall = spanOf(*segment);
    const WallSpan exit = spanOf(*redWall);
    const Vec2 along = direction(exit.angle);
    redWallDistance = keepWithin(glm::dot(exit.center - wall.center, along), exit.halfLength, wall.halfLength);
    redWall->setLocalPosition(wall.center + along * redWallDistance);
    selectedWall = segment;
    setWallsFlexible();
}

} // namespace pinvale
