/*
 * Makes the aids that lie on the field while a level is edited: scale handles, a dial for turning,
 * snap lines, a grid and markers for drawing the frame. All are built once and most start hidden;
 * the editor finds them through its own fields and shows them when needed. Aids that belong to the
 * level are its children and zoom with it, whereas the handles and the dial hang beside it. The
 * level, its exit and its ball holder must exist before the build starts, because components and
 * children are added to them.
 */
#include "content/editor/EditorContent.h"
#include "content/levels/LevelRoot.h"
#include "editor/PlacableRedWall.h"
#include "editor/placableBall.h"
#include "editor/rotator.h"
#include "levelcode/LevelFrame.h"
#include "levelcode/levelCreator.h"

// What the editor draws on the field itself.
namespace pinvale::content {
namespace {

// A smaller depth lies in front. From back to front: the counter at 5, the grid at 2, the bars at
// -1.5, the markers at -2, the dial at -3 and the scaler's knobs at about -4.
constexpr float counterDepth = 5;
constexpr float gridDepth = 2;
constexpr float barDepth = -1.5f;
constexpr float markerDepth = -2;
constexpr float dialDepth = -3;
constexpr float scalerDepth = -4;

constexpr float gridSpacing = 0.5f;
constexpr float hairline = 0.025f;
constexpr float knobRadius = 0.22f;
constexpr float knobReach = 0.28f; ///< The radius within which a knob is grabbed.
constexpr float barLength = 1;
constexpr float dialRadius = 1;

Ref<Object> addLine(Ref<Object> parent, std::string name, Vec3 position, Vec2 size, Color color) {
    const auto line = parent->addChild(std::move(name), position);
    line->add<Sprite>(Picture(), size, color);
    return line;
}

Ref<Object> addKnob(Ref<Object> parent, std::string name, Color color, std::string_view icon) {
    const auto knob = parent->addChild(std::move(name), {0, 0, -0.1f});
    // Three layers: a coloured disc 0.44 across, a dark ring 0.484 across whose edge shows just
    // outside it, and an icon of 0.308 in the middle.
    knob->add<Sprite>(Picture::disc(), Vec2(2 * knobRadius), color);
    knob->add<Sprite>(Picture::ring(0.14f), Vec2(2.2f * knobRadius), theme::nightBottom);
    knob->add<Sprite>(Picture::icon(icon), Vec2(1.4f * knobRadius), theme::nightBottom);
    return knob;
}

/// Only its outer end can be grabbed, so that the object can be dragged by its middle.
Ref<Object> addBar(Ref<Object> scaler, std::string name, float angle, Color color) {
    // The depth is relative to the scaler: -1.5 - (-4) = 2.5. Added to the scaler's own -4, it
    // puts the bar at -1.5, behind the markers, while the knobs stay in front of them.
    const auto bar = addLine(scaler, std::move(name), {0, 0, barDepth - scalerDepth}, {2, 1.6f * hairline}, color);
    bar->setLocalAngle(angle);
    // The line is drawn 2 long and scaled by half, so it starts out `barLength` long.
    bar->setLocalScale(Vec2(barLength / 2, 1));
    // In the bar's unscaled units the box runs from 0.7 - 0.3 = 0.4 to 1.0 from the middle, and
    // the bar's end is at 1. The inner part is left free for dragging the object.
    bar->add<BoxCollider>(Vec2(0.6f, 0.2f))->offset = {0.7f, 0};
    return bar;
}

void buildScaleHandles(Ref<Object> world, levelCreator& editor) {
    const auto scaler = editor.scalerObject = world->addChild("scaler", {0, 0, scalerDepth});
    editor.xScalerBar = addBar(scaler, "xScalerBar", 0, theme::sky);
    editor.yScalerBar = addBar(scaler, "yScalerBar", 90, theme::violet);
    // Both knobs are made at the scaler's centre; placing them on their bars is left to the
    // editor. This one is turned a quarter, so that the same icon points along x.
    editor.xScalerHandle = addKnob(scaler, "xScalerHandle", theme::sky, "unfold-more");
    editor.xScalerHandle->setLocalAngle(90);
    editor.yScalerHandle = addKnob(scaler, "yScalerHandle", theme::violet, "unfold-more");
    // The circle is larger than the knob, 0.28 against 0.22, so a press just beside it still
    // counts.
    for (const auto& handle : {editor.xScalerHandle, editor.yScalerHandle}) handle->add<CircleCollider>(knobReach);
    editor.redWallXColor = theme::coral;
    scaler->hide();
}

void buildDial(Ref<Object> world, levelCreator& editor) {
    constexpr float knobAngle = 135;
    const auto dial = editor.rotatorObject = world->addChild("dial", {0, 0, dialDepth});
    const auto addRing = [dial](std::string name, float thickness, Color color) {
        // Centres the band on `dialRadius` whatever its thickness. For 0.18 the outer radius is
        // 1.09 and the inner 0.91. `Picture::ring` takes the thickness as a share of the outer
        // radius, here 0.18 / 1.09, or about 0.165.
        const float outer = dialRadius + thickness / 2;
        return dial->addChild(std::move(name))->add<Image>(Picture::ring(thickness / outer), Vec2(2 * outer), color);
    };
    addRing("track", hairline, theme::gold.withAlpha(0.4f));

    rotator& turner = *(editor.rotator = dial->add<rotator>());
    turner.tolerance = 5;
    turner.rotationImageWhole = addRing("wholeTurns", 0.18f, theme::bronze);
    turner.rotationImage = addRing("turn", 0.07f, theme::gold);
    // The arc starts to fill at the first knob's angle, so it seems to be drawn out from under
    // that knob.
    turner.rotationImage->fillOrigin = knobAngle;

    // With a knob on either side, one is always on the screen.
    for (const float angle : {knobAngle, knobAngle + 180}) {
        const Vec2 place = direction(angle) * dialRadius;
        addKnob(dial, "dialKnob", theme::gold, "rotate-left")->setLocalPosition(place);
        // Both circles are added to the dial, which carries the `rotator`, and not to the knobs,
        // which are only pictures. The offset puts each circle over its knob.
        dial->add<CircleCollider>(knobReach)->offset = place;
    }
    dial->hide();
}

void buildDragAids(Ref<Object> level, levelCreator& editor) {
    const Vec2 field = 2.0f * fieldHalfSize;
    editor.xSnapLine = addLine(level, "xSnapLine", {0, 0, markerDepth}, {hairline, field.y}, theme::mint);
    editor.ySnapLine = addLine(level, "ySnapLine", {0, 0, markerDepth}, {field.x, hairline}, theme::mint);
    editor.parentFieldTransform =
        addLine(level, "parentField", {0, 0, gridDepth}, field, theme::violet.withAlpha(0.14f));
    // Hidden one by one, since the three are direct children of the level and have no common
    // parent to switch.
    for (const auto& aid : {editor.xSnapLine, editor.ySnapLine, editor.parentFieldTransform}) aid->hide();
}

void buildFrameAids(Ref<Object> level, levelCreator& editor) {
    const Vec2 field = 2.0f * fieldHalfSize;
    const auto elements = editor.frameEditorElements = level->addChild("frameEditorElements");
    // One step behind the counter, so the shade darkens what lies further back but not the number.
    addLine(elements, "drawingArea", {0, 0, counterDepth + 1}, field, theme::nightBottom.withAlpha(0.6f));

    editor.grid = elements->addChild("grid", {0, 0, gridDepth});
    const Color gridColor = theme::dim.withAlpha(0.25f);
    // The middle of each line is where a tap snaps to it.
    for (float x = -fieldHalfSize.x; x <= fieldHalfSize.x; x += gridSpacing) {
        // The first loop makes the upright lines from the left edge to the right, the second the
        // level ones. A step of 0.5 adds up without rounding, so the far edge gets its line too
        // whenever the field's side is a multiple of it.
        editor.gridHelperPoints.push_back(addLine(editor.grid, "gridLineX", {x, 0, 0}, {hairline, field.y}, gridColor));
    }
    for (float y = -fieldHalfSize.y; y <= fieldHalfSize.y; y += gridSpacing) {
        editor.gridHelperPoints.push_back(addLine(editor.grid, "gridLineY", {0, y, 0}, {field.x, hairline}, gridColor));
    }
    // Must follow both loops, so that the points in use start out as the full set of grid lines.
    editor.helperPoints = editor.gridHelperPoints;

    editor.helperPointsSimetryXHolder = elements->addChild("mirroredX", {0, 0, markerDepth});
    editor.helperPointsSimetryYHolder = elements->addChild("mirroredY", {0, 0, markerDepth});
    editor.helperPointsHolder = elements->addChild("points", {0, 0, markerDepth});
    // A function, not an object: each call makes a fresh marker. It sets no colour; the four below
    // are there for that.
    editor.helperPointPrefab = [] {
        const auto marker = Object::create("helperPoint");
        marker->add<Sprite>(Picture::disc(), Vec2(0.26f));
        return marker;
    };
    editor.normalColor = theme::sky;
    editor.lastPointColor = theme::gold;
    editor.xColor = theme::violet;
    editor.yColor = theme::mint;
    elements->hide();
}

/// The exit and the ball holder are selected like objects, but have no tools.
void makeFrameSelectable(const levelCreator& editor) {
    const Refs<placableObject> parts{editor.redWall->add<PlacableRedWall>(), editor.ballHolder->add<placableBall>()};
    // Handled through their common base, so one loop switches off copying and moving for both.
    for (const Ref<placableObject>& part : parts) part->copyable = part->movable = false;

    // Less than its ring, so that objects within the ring can be picked.
    editor.ballHolder->get<CircleCollider>()->radius = 0.5f;
}

} // namespace

void buildFieldAids(Stage& stage, levelCreator& editor) {
    // `creativeLevel` has to be set and to have its counter child by now, because the bounce
    // counter is built on that child.
    const Ref<Object> level = editor.creativeLevel;
    makeFrameSelectable(editor);
    editor.counterText = makeBounceCounter(level->child(levelObjectLayout::Counter), "editorCounter");
    editor.counterText->object()->setZ(counterDepth);
    buildDragAids(level, editor);
    buildFrameAids(level, editor);

    // Outside the level, so that they keep their size when it zooms.
    const auto handles = stage.gameMode()->addChild("editorHandles");
    buildScaleHandles(handles, editor);
    buildDial(handles, editor);
    // Between the bars: the tools under the field, and the main action and its help above it.
    editor.handleRoom = {{0, editorLayout::bottomY + editorLayout::toolSize.y / 2},
                         {screenSize.x, editorLayout::topY - theme::controlHeight / 2}};
}

} // namespace pinvale::content
