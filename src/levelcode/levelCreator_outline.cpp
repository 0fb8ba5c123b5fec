/*
 * Runs the frame editor, where an outline is drawn point by point, and rebuilds stored outlines by
 * the same steps. addPoint turns a position into markers, a segment from the point before it and
 * corner triangles, and `points` records which objects belong to which point, so that
 * removeLastPoint can take them away again. The end of a line is stored as a repeat of the last
 * position, which lets a plain list of positions hold several lines. openFrameEditor keeps the
 * former state in `preFrame_`, and DoneFrameEditor records it as a change if `frameChanged` was
 * set.
 */
#include "levelcode/levelCreator.h"

#include "levelcode/LevelFrame.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "shell/StoredSwitch.h"

namespace pinvale {
namespace {

constexpr const char* snappingKey = "snappingTool";
constexpr float snappingTreshold = 0.25f;

/// In the middle of the first segment with room for it, or else as long as the first one allows.
ExitDescription placeRed(const std::vector<WallSpan>& segments) {
    // `segments` must not be empty, as the fallback reads the first one. A segment of half length
    // 0.8 gets a red wall of 0.25 and one of 1.1 gets 1. With none above 0.35, a first segment of
    // 0.3 gets 0.2.
    constexpr float roomy = 0.35f;
    constexpr float longWall = 1.1f;
    const auto found = std::ranges::find_if(segments, [](const WallSpan& wall) { return wall.halfLength > roomy; });
    if (found == segments.end()) return {.halfLength = std::max(segments.front().halfLength - 0.1f, 0.0f)};
    return {.halfLength = found->halfLength < longWall ? 0.25f : 1,
            .segment = static_cast<int>(found - segments.begin())};
}

} // namespace

FrameState levelCreator::frameState() const {
    return {outlinePositions(), describeExit(), ballHolder->localPosition()};
}

std::vector<Vec2> levelCreator::outlinePositions() const {
    std::vector<Vec2> positions;
    for (const point& corner : points) positions.push_back(corner.position);
    return positions;
}

void levelCreator::restoreFrame(const FrameState& state) {
    clearPoints();
    for (const Vec2 position : state.points) addPoint(position);
    classicWallsHolder->setActive(prefabWalls.empty());
    ballHolder->setLocalPosition(state.ballHolder);
    // The exit names its segment by index, so it can be placed only after the points above have
    // made the segments again.
    placeExit(state.exit);
}

void levelCreator::openFrameEditor() {
    deselect();
    if (catalog->isActive()) immidiateCloseCatalog();
    preFrame_ = frameState();
    frameChanged = false;
    wallMaker = true;
    setAllActive({creatorSubPanel, classicWallsHolder, redWall, ballHolder}, false);
    setAllActive({frameEditorSubPanel, frameEditorElements}, true);
    TurnOnOffSnapping(1);
    turnOnOffXSimetry(1);
    turnOnOffYSimetry(1);
    editorFrame().showWholeSegments();
}

void levelCreator::DoneFrameEditor() {
    wallMaker = false;
    setAllActive({frameEditorSubPanel, frameEditorElements}, false);
    setAllActive({creatorSubPanel, redWall, ballHolder}, true);
    // Needed even when nothing was changed, since opening the editor hid the classic walls and
    // showed the segments whole.
    setWallsFrame();
    if (!frameChanged) return;
    addChange({.type = changeType::FrameEdited, .frame = preFrame_});
    writeAndSave(false);
}

void levelCreator::setWallsFrame() {
    const bool custom = !prefabWalls.empty();
    classicWallsHolder->setActive(!custom);
    if (custom) {
        // The flag is still set if the red wall's segment outlived the editing, and then the
        // former exit applies. Otherwise a new place is chosen, as for an outline drawn from the
        // plain frame.
        placeExit(redFlexiblePlaced ? preFrame_.exit : placeRed(frameWalls()));
    } else if (frameChanged) {
        wallsBackToNormal();
    }
}

void levelCreator::TurnOnOffSnapping(int dir) {
    showFrameTool(turnSwitch(snappingKey, 1, dir) == 1, *snappingImage, *grid);
}

void levelCreator::turnOnOffXSimetry(int dir) {
    showFrameTool(turnSwitch("xSimetry", -1, dir) == 1, *xSimetryImage, *helperPointsSimetryXHolder);
}

void levelCreator::turnOnOffYSimetry(int dir) {
    showFrameTool(turnSwitch("ySimetry", -1, dir) == 1, *ySimetryImage, *helperPointsSimetryYHolder);
}

void levelCreator::showFrameTool(bool on, Image& button, Object& aid) const {
    button.color = on ? greenColorFrameEditorUI : transparentColorFrameEditorUI;
    aid.setActive(on);
}

void levelCreator::wallUpdate(Vec2 position) {
    // Snapping comes before the field test, so a point just outside can still be pulled onto the
    // edge and count.
    if (prefs().getInt(snappingKey) == 1) position = snapped(position);
    if (!Rect{-fieldHalfSize, fieldHalfSize}.contains(position)) return;
    // addPoint would take a repeat of the last point for the end of a line, so a second click on
    // the same spot is dropped here.
    if (!points.empty() && samePlace(points.back().position, position)) return;

    addPoint(position);
    SoundMaker::instance->playClickSound();
    frameChanged = true;
}

Vec2 levelCreator::snapped(Vec2 position) const {
    // The holders of the markers and the grid lie at the level's origin.
    std::vector<Vec2> targets;
    for (const Ref<Object>& target : helperPoints) {
        if (target->isActive()) targets.emplace_back(target->localPosition());
    }
    Vec2 result = position;
    for (const int axis : {0, 1}) {
        // Each axis looks for its own nearest target, so x and y may come from different ones:
        // (1.1, 2.3) with targets (1, 0) and (3, 2.2) becomes (1, 2.2). A gap of exactly 0.25
        // doesn't snap.
        float gap = snappingTreshold;
        for (const Vec2 target : targets) {
            if (std::abs(target[axis] - position[axis]) < gap) {
                gap = std::abs(target[axis] - position[axis]);
                result[axis] = target[axis];
            }
        }
    }
    return result;
}

void levelCreator::newLine() {
    // A line that has just ended can't be ended again, so this never puts two breaks in a row.
    if (points.empty() || points.back().isLineBreak()) return;
    addPoint(points.back().position);
    frameChanged = true;
}

void levelCreator::UndoFrameEditor() {
    if (points.empty()) return;
    const bool endedLine = points.back().isLineBreak();
    // The break goes first, so that the last entry is the point itself. One undo takes back both,
    // and `endedLine` lets the redo bring both back.
    if (endedLine) removeLastPoint();
    redoPoints.push_back({points.back().position, endedLine});
    removeLastPoint();
    if (!points.empty()) colorOwnMarker(points.back(), lastPointColor);

    // The red wall's segment went with the point, so its former exit no longer applies.
    if (selectedWallIndex >= std::ssize(prefabWalls)) redFlexiblePlaced = false;
    frameChanged = true;
}

void levelCreator::redoFrameEditor() {
    if (redoPoints.empty()) return;
    const UndonePoint undone = redoPoints.back();
    redoPoints.pop_back();
    wallUpdate(undone.position);
    if (undone.endedLine) newLine();
}

void levelCreator::addPoint(Vec2 position) {
    if (!points.empty()) colorOwnMarker(points.back(), normalColor);
    // The entry made here has no markers, walls or triangles. As the next point finds a line break
    // before it, it gets no segment and starts a new line.
    if (!points.empty() && samePlace(points.back().position, position)) {
        points.push_back({position});
        return;
    }

    LevelFrame frame = editorFrame();
    point added{position};
    // The unmirrored marker has to be added first, as colorOwnMarker recolours the front one.
    addMarker(added, helperPointsHolder, {1, 1}, lastPointColor);
    addMarker(added, helperPointsSimetryXHolder, {-1, 1}, xColor);
    addMarker(added, helperPointsSimetryYHolder, {1, -1}, yColor);

    const auto addCorner = [&](Vec2 joint, const Object& first, const Object& second) {
        if (frame.trianglesHolder->childCount() >= mostCorners) return;
        const std::array<Vec2, 3> corner = cornerTriangle(joint, LevelFrame::spanOf(first), LevelFrame::spanOf(second));
        added.triangles.push_back(frame.addCorner(corner));
    };
    if (!points.empty() && !points.back().isLineBreak()) {
        point& previous = points.back();
        const Ref<Object> segment = frame.addSegment(segmentBetween(previous.position, position));
        // The last wall of the previous point is still the one that led to it. This must be read
        // before the new segment is added to the same list.
        if (!previous.walls.empty()) addCorner(previous.position, *previous.walls.back(), *segment);
        previous.walls.push_back(segment);
        // The segment is listed at both of its ends. It is the first wall of the new point, which
        // removeLastPoint relies on.
        added.walls.push_back(segment);
    }

    // Where a line comes back to an earlier point, each pair of their walls gets a corner.
    for (const point& earlier : points) {
        if (frame.trianglesHolder->childCount() >= mostCorners) break;
        if (!samePlace(earlier.position, position)) continue;
        for (const Ref<Object>& theirs : earlier.walls) {
            for (const Ref<Object>& own : added.walls) addCorner(position, *theirs, *own);
        }
    }
    // Added only now, so that the search above can't pair the point with itself.
    points.push_back(std::move(added));
}

void levelCreator::addMarker(point& added, Ref<Object> holder, Vec2 mirror, Color color) {
    const Ref<Object> marker = instantiate(helperPointPrefab, holder);
    marker->setLocalPosition(added.position * mirror);
    marker->get<Sprite>()->color = color;
    added.helperPoints.push_back(marker);
    // This list also feeds snapped(), so mirrored markers attract new points too while they are
    // active.
    helperPoints.push_back(marker);
}

void levelCreator::colorOwnMarker(const point& corner, Color color) {
    if (!corner.isLineBreak()) corner.helperPoints.front()->get<Sprite>()->color = color;
}

void levelCreator::removeLastPoint() {
    const point last = std::move(points.back());
    points.pop_back();
    for (const Ref<Object>& marker : last.helperPoints) {
        std::erase(helperPoints, marker);
        marker->destroy();
    }
    for (const Ref<Object>& corner : last.triangles) corner->destroy();
    // Its one segment leads back to the point before it.
    if (last.walls.empty()) return;
    const Ref<Object> segment = last.walls.front();
    // A point with a wall has another point before it, so `points` isn't empty here. That point
    // must drop the segment too, or later corners would be built on a destroyed wall.
    std::erase(points.back().walls, segment);
    std::erase(prefabWalls, segment);
    segment->destroy();
}

void levelCreator::clearPoints() {
    for (const point& corner : points) {
        for (const Ref<Object>& marker : corner.helperPoints) marker->destroy();
    }
    points.clear();
    // The grid's markers belong to no point. They outlive the outline and remain as snapping
    // targets.
    helperPoints = gridHelperPoints;
    editorFrame().clearOutline();
    redFlexiblePlaced = false;
}

} // namespace pinvale
