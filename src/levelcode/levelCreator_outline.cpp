#include "levelcode/levelCreator.h"

#include "levelcode/LevelFrame.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "shell/StoredSwitch.h"

namespace pinvale {
namespace {

constexpr const char* snappingKey = "snappingTool";
constexpr float snappingTreshold = 0.25f;

/// The nearest of the grid's lines and of the points and their mirror images, if one is near enough.
float snapOnAxis(Vec2 position, int axis, const std::vector<Vec2>& points) {
    const float value = position[axis];
    const float gridLine = std::round(value / levelCreator::gridSpacing) * levelCreator::gridSpacing;
    float nearest = std::clamp(gridLine, -fieldHalfSize[axis], fieldHalfSize[axis]);
    for (const Vec2 point : points) {
        for (const float target : {point[axis], -point[axis]}) {
            if (std::abs(target - value) < std::abs(nearest - value)) nearest = target;
        }
    }
    return std::abs(nearest - value) < snappingTreshold ? nearest : value;
}

/// In the middle of the first segment with room for it, or else as long as the first one allows.
ExitDescription placeRed(const std::vector<WallSpan>& segments) {
    constexpr float roomy = 0.35f;
    constexpr float longWall = 1.1f;
    const auto found = std::ranges::find_if(segments, [](const WallSpan& wall) { return wall.halfLength > roomy; });
    if (found == segments.end()) return {.halfLength = std::max(segments.front().halfLength - 0.1f, 0.0f)};
    return {.halfLength = found->halfLength < longWall ? 0.25f : 1,
            .segment = static_cast<int>(found - segments.begin())};
}

} // namespace

FrameState levelCreator::frameState() const {
    return {points, describeExit(), editorFrame->ballHolder->localPosition()};
}

void levelCreator::restoreFrame(const FrameState& state) {
    points = state.points;
    redrawOutline();
    editorFrame->classicWallsHolder->setActive(!editorFrame->isCustom());
    editorFrame->ballHolder->setLocalPosition(state.ballHolder);
    placeExit(state.exit);
}

void levelCreator::openFrameEditor() {
    deselect();
    if (catalog->isActive()) immidiateCloseCatalog();
    preFrame_ = frameState();
    frameChanged = false;
    wallMaker = true;
    setAllActive({creatorSubPanel, editorFrame->classicWallsHolder, editorFrame->redWall, editorFrame->ballHolder},
                 false);
    setAllActive({frameEditorSubPanel, frameEditorElements}, true);
    TurnOnOffSnapping(1);
    turnOnOffXSimetry(1);
    turnOnOffYSimetry(1);
    redrawOutline();
}

void levelCreator::DoneFrameEditor() {
    wallMaker = false;
    setAllActive({frameEditorSubPanel, frameEditorElements}, false);
    setAllActive({creatorSubPanel, editorFrame->redWall, editorFrame->ballHolder}, true);
    setWallsFrame();
    if (!frameChanged) return;
    addChange({.type = changeType::FrameEdited, .frame = preFrame_});
    writeAndSave(false);
}

void levelCreator::setWallsFrame() {
    const bool custom = editorFrame->isCustom();
    editorFrame->classicWallsHolder->setActive(!custom);
    if (custom) {
        placeExit(editorFrame->redFlexiblePlaced ? preFrame_.exit : placeRed(frameWalls()));
    } else if (frameChanged) {
        resetCreativeWalls();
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
    if (prefs().getInt(snappingKey) == 1) position = {snapOnAxis(position, 0, points), snapOnAxis(position, 1, points)};
    if (!Rect{-fieldHalfSize, fieldHalfSize}.contains(position)) return;
    if (!points.empty() && samePlace(points.back(), position)) return;

    points.push_back(position);
    SoundMaker::instance->playClickSound();
    outlineEdited();
}

bool levelCreator::endsWithLineBreak() const {
    return points.size() >= 2 && samePlace(points.back(), points[points.size() - 2]);
}

void levelCreator::newLine() {
    if (points.empty() || endsWithLineBreak()) return;
    points.push_back(points.back());
    outlineEdited();
}

void levelCreator::UndoFrameEditor() {
    if (points.empty()) return;
    redoPoints.push_back({points.back(), endsWithLineBreak()});
    points.resize(points.size() - (endsWithLineBreak() ? 2 : 1));
    outlineEdited();
}

void levelCreator::redoFrameEditor() {
    if (redoPoints.empty()) return;
    const UndonePoint undone = redoPoints.back();
    redoPoints.pop_back();
    wallUpdate(undone.position);
    if (undone.endedLine) newLine();
}

void levelCreator::outlineEdited() {
    frameChanged = true;
    redrawOutline();
}

void levelCreator::redrawOutline() {
    LevelFrame& frame = *editorFrame;
    const bool placed = frame.redFlexiblePlaced;
    frame.clearOutline();
    frame.buildOutline(points);
    frame.redFlexiblePlaced = placed && frame.selectedWallIndex < std::ssize(frame.prefabWalls);

    const auto drawMarkers = [this](Ref<Object> holder, Vec2 mirror, Color color) {
        holder->destroyChildren();
        for (const Vec2 position : points) {
            const Ref<Object> marker = instantiate(helperPointPrefab, holder);
            marker->setLocalPosition(position * mirror);
            marker->get<Sprite>()->color = color;
        }
    };
    drawMarkers(helperPointsHolder, {1, 1}, normalColor);
    drawMarkers(helperPointsSimetryXHolder, {-1, 1}, xColor);
    drawMarkers(helperPointsSimetryYHolder, {1, -1}, yColor);
    if (!points.empty() && !endsWithLineBreak()) {
        helperPointsHolder->children().back()->get<Sprite>()->color = lastPointColor;
    }
}

} // namespace pinvale
