/*
 * Puts up the walls of one level and cuts a gap for the exit into the wall on which it lies. On
 * the classic frame the cut side itself is shortened and the spare piece covers the rest; on a
 * custom frame the segment keeps its full span but is hidden, and two helper pieces stand in for
 * it. Building runs from `resetWalls` and `clearOutline` over `buildOutline` to `applySettings`.
 * The last of these picks `selectedWall`, which both ways of cutting then read.
 */
#include "levelcode/LevelFrame.h"

#include "platform/storage/Preferences.h"

namespace pinvale {
namespace {

constexpr int sideCount = 4;

} // namespace

WallSpan LevelFrame::spanOf(const Object& wall) {
    return {wall.localPosition(), wall.localAngle(), wall.localScale().x};
}

// Keeps the y scale, so a wall can be cut or stretched again and again without a change of its
// thickness.
void LevelFrame::place(Object& wall, const WallSpan& span) {
    wall.setLocalPosition(span.center);
    wall.setLocalAngle(span.angle);
    wall.setLocalScale(Vec2(span.halfLength, wall.localScale().y));
}

// Looks at the object tree instead of `prefabWalls`, so it can be asked of a bare root without a
// `LevelFrame` over it.
bool LevelFrame::isCustom(const Object& root) {
    return root.child(levelObjectLayout::CustomWalls)->child(levelObjectLayout::Segments)->childCount() > 0;
}

void LevelFrame::rememberStartTransforms() {
    for (std::size_t i = 0; i < walls.size(); ++i) {
        wallsStartPos[i] = walls[i]->localPosition();
        wallsStartRot[i] = walls[i]->localAngles();
        wallsStartScale[i] = walls[i]->localScale();
    }
}

void LevelFrame::resetWalls() {
    for (std::size_t i = 0; i < walls.size(); ++i) {
        walls[i]->setLocalPosition(wallsStartPos[i]);
        walls[i]->setLocalAngles(wallsStartRot[i]);
        walls[i]->setLocalScale(wallsStartScale[i]);
    }

    // An opened barrier has shrunk to nothing on both axes.
    laser->setLocalPosition(Vec3(0));
    laser->setLocalScale(Vec3(1, 0.5f, 1));
}

// The list is emptied along with the holder, since `isCustom` and the segment indices go by the
// list.
void LevelFrame::clearOutline() {
    prefabWallsHolder->destroyChildren();
    prefabWalls.clear();
    trianglesHolder->destroyChildren();
    helperWallL->hide();
    helperWallR->hide();
}

// Adds to what is there. Without `clearOutline` before it, old segments would stay at the front of
// `prefabWalls` and the exit's index would name one of them.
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

// `exit.position` has two meanings: the distance from the middle of the segment on a custom frame,
// and the place along the side on the classic one.
void LevelFrame::placeExit(const ExitDescription& exit, bool onCustomFrame) {
    if (onCustomFrame) {
        placeOnSegment(exit.position, exit.halfLength, exit.segment);
    } else {
        placeOnSide(classicExitPoint(exit.side, exit.position), exit.halfLength, static_cast<int>(exit.side));
    }
}

bool LevelFrame::placeOnSide(Vec2 redPosition, float redScale, int side) {
    if (side < 0 || side >= std::ssize(walls)) return false;
    selectedWall = walls[side];
    // The spare piece, index 4, is no `ExitSide` and has no angle of its own to look up, so the
    // red wall keeps the one it has.
    const float angle = side < sideCount ? classicSide(static_cast<ExitSide>(side)).angle : redWall->localAngle();
    place(*redWall, {redPosition, angle, redScale});
    setWalls();
    return true;
}

bool LevelFrame::placeOnSegment(float redPosition, float redScale, int segment) {
    if (segment < 0 || segment >= std::ssize(prefabWalls)) return false;
    selectedWall = prefabWalls[segment];
    const WallSpan wall = spanOf(*selectedWall);
    place(*redWall, {wall.at(redPosition), wall.angle, redScale});
    setWallsFlexible();
    return true;
}

// The two pieces are worked out from the red wall alone, not from the side, which may have been
// cut already. So it can be called again after each move along the same side. A change of side
// needs the old one made whole first.
void LevelFrame::setWalls() {
    const auto [near, far] = cutClassicSide(spanOf(*redWall));
    place(*selectedWall, near);
    place(*walls[spareWallIndex], far);
}

void LevelFrame::setWallsFlexible() {
    // This also brings back the segment that an earlier cut had hidden, so moving the exit to
    // another segment needs no reset.
    for (const Ref<Object>& segment : prefabWalls) showSegment(*segment, segment != selectedWall);
    // The hidden segment still has its full length, so each cut starts from the whole wall.
    const auto [left, right] = cutSegment(spanOf(*selectedWall), spanOf(*redWall));
    place(*helperWallL, left);
    place(*helperWallR, right);
    helperWallL->show();
    helperWallR->show();
}

void LevelFrame::showSegment(Object& segment, bool shown) const {
    if (editable) {
        // Only the drawing is switched off, and the object stays active for touches. Outside the
        // editor the whole object is switched off.
        segment.get<Sprite>()->setEnabled(shown);
    } else {
        segment.setActive(shown);
    }
}

} // namespace pinvale
