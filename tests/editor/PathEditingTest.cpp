/*
 * Drives the editor's path tools by taps and drags on its controls, then compares the saved level,
 * the texts on show and where objects really go once the level is put on test. A test opens a
 * level, picks a tool for the object standing at a given place, works the tool's panel and leaves
 * it by its back button before reading what was saved. Positions are in level units, and objects
 * are named by their index in the opened level. A linked member's saved position is an offset in
 * its group's own turned frame, so it differs from the place seen in the editor.
 */
#include <set>

#include "content/editor/EditorContent.h"
#include "content/kit/Theme.h"
#include "editor/FieldMarkers.h"
#include "editor/placableParent.h"
#include "platform/ui/HitMap.h"
#include "play/obstacles/connectionLine.h"
#include "support/EditorTest.h"

namespace pinvale::test {
namespace {

using enum ObjectKind;

class PathEditing : public EditorTest {
protected:
    // The first keyframe repeats the object's own position, so the path starts where the object
    // stands and has a single leg.
    static ObjectDescription moving(Vec2 from, Vec2 to) {
        return {.kind = Peg, .position = from, .motion = Motion{.keyframes = {{from}, {to}}}};
    }
    // Needs an object that has a motion, since the optional is dereferenced unchecked. An empty
    // list means the motion is there but holds no keyframes.
    static std::vector<PathKeyframe> savedPath(int object) { return saved().objects.at(object).motion->keyframes; }
    // Where the object stands in the level, with any group's place and turn counted in, unlike the
    // position in the saved description.
    static Vec2 placeOf(int object) { return editor().levelPosition(*editor().placables.at(object)->object()); }
    /// Of the level on test.
    static Vec2 placeInPlay(int id) {
        // Looks the object up by its ID, so the order in which the holder lists its children does
        // not matter. The result of the search is dereferenced at once: the ID must exist and the
        // level must be on test.
        const auto objects = editor().realObstacleHolder->allBelow<placableObject>();
        return (*std::ranges::find(objects, id, [](const auto& one) { return one->ID; }))->object()->position();
    }

    // The first tap selects whatever lies at that place, so the object must stand there now, not
    // where it stood when the level was opened.
    void useTool(Vec2 object, std::string_view tool) {
        tap(at(object));
        tap(tool);
    }
    void testPlay() {
        deselect();
        tap("testPlay");
    }

    /// Fails for every control or text of the open keyframe panel that comes nearer a side of the screen than the
    /// margin, overlaps another or the field, is smaller than a finger, shrinks to fit, or has a size that is not
    /// the theme's.
    static void expectKeyframePanelFits(const std::string& state) {
        struct Shown {
            std::string what;
            Ref<Object> owner;
            Rect rect;
            bool isText;
        };
        // Margins and sizes are checked as the surfaces come in, but overlaps need the complete
        // list, so each one is kept for the second loop.
        std::vector<Shown> shown;
        HitMap map;
        map.scan(HitMap::Texts::Include);
        // Looked up by exact float equality, so a font size that was scaled or computed to nearly
        // a theme size fails too.
        const std::set<float> sizes{content::editorLayout::toolCaptionFont,
                                    content::theme::captionFont,
                                    content::theme::bodyFont,
                                    content::theme::buttonFont,
                                    content::theme::titleFont,
                                    content::theme::heroFont};
        for (const HitMap::Surface& surface : map.surfaces()) {
            if (!surface.isControl && !surface.text) continue;
            // A text is judged as a text even if its surface is a control as well; the other
            // branch sees just the controls without one.
            const Ref<Object> owner = surface.text ? surface.text->object() : surface.control->object();
            if (!owner->isWithin(editor().keyframeControls)) continue;
            const Rect rect = surface.visibleRect();
            const std::string what = surface.text ? fmt::format("{:?}", surface.text->text) : owner->name;
            shown.push_back({what, owner, rect, surface.text != nullptr});

            // The hundredth taken off forgives float rounding for what stands exactly on the
            // margin.
            constexpr float margin = content::theme::margin - 0.01f;
            EXPECT_GE(rect.min.x, margin) << state << ": " << what;
            EXPECT_LE(rect.max.x, screenSize.x - margin) << state << ": " << what;
            if (const Text* text = surface.text) {
                EXPECT_TRUE(sizes.contains(text->fontSize)) << state << ": " << what << " at " << text->fontSize;
                // A text with no width set has no box to shrink into, so it is left out. The half
                // unit below forgives rounding in the measured width.
                if (text->size.x > 0) {
                    EXPECT_LE(text->naturalSize().x, text->size.x + 0.5f) << state << ": " << what << " shrinks";
                }
            } else if (owner->get<Button>()) {
                // The shorter side counts: a wide but flat button is still hard to hit. Controls
                // that are not buttons are not measured.
                EXPECT_GE(std::min(rect.size().x, rect.size().y), content::theme::minTarget) << state << ": " << what;
            }
        }
        // The corners stand in the middle of the frame's walls.
        const Vec2 corner = onScreen(editor().leftBound->position());
        const Vec2 otherCorner = onScreen(editor().rightBound->position());
        // The difference of the two points is the screen length of one level unit. If a unit took
        // 100 and the wall's half thickness were 0.1, the field would grow by 10 on every side,
        // out to the walls' outer faces.
        const Vec2 halfWall(wallHalfThickness * (at({1, 0}).x - at({0, 0}).x));
        // Taking the minimum and maximum makes the rectangle valid whichever bound is higher or
        // further left on the screen.
        const Rect field{glm::min(corner, otherCorner) - halfWall, glm::max(corner, otherCorner) + halfWall};
        for (auto one = shown.begin(); one != shown.end(); ++one) {
            // Surfaces measure y from the other end of the screen than the field does. On a screen
            // 1000 high, y from 100 to 150 becomes 850 to 900, which is why the maximum gives the
            // new minimum.
            const Rect topDown{{one->rect.min.x, screenSize.y - one->rect.max.y},
                               {one->rect.max.x, screenSize.y - one->rect.min.y}};
            EXPECT_FALSE(topDown.overlaps(field)) << state << ": " << one->what << " over the field";
            // Starting after the current item compares each pair once and keeps an item from being
            // compared with itself.
            for (auto other = std::next(one); other != shown.end(); ++other) {
                // A caption lies inside its own button by design, so pairs where one contains the
                // other are no overlap.
                if (one->owner->isWithin(other->owner) || other->owner->isWithin(one->owner)) continue;
                // What a text lies over must be drawn there: a slider reaches further than its track.
                const auto drawnThere = [](const Shown& item) { return item.isText || item.owner->get<Button>(); };
                // Two controls are compared in any case. A pair with a text in it counts only if
                // both are texts or buttons.
                if ((one->isText || other->isText) && !(drawnThere(*one) && drawnThere(*other))) continue;
                EXPECT_FALSE(one->rect.overlaps(other->rect)) << state << ": " << one->what << " over " << other->what;
            }
        }
    }
};

TEST_F(PathEditing, AKeyframeDroppedOnTheFirstMakesALoopThatOneUndoRemoves) {
    open({.objects = {{Peg, {-1, 0}}}});
    // Taken before the path exists, to be compared with the code after the undo.
    const std::string code = row().codeText;
    useTool({-1, 0}, "activateAnimatePanelBtn");
    dragInLevel(placeOf(0), {1, 0});
    tap("addAnimationPointButtonV2");
    dragInLevel(placeOf(0), {0, 2});
    tap("addAnimationPointButtonV2");
    // About 0.14 away from the first keyframe at (-1, 0): near enough to count as dropped on it,
    // so the loop is offered.
    dragInLevel(placeOf(0), {-0.9f, 0.1f});
    tapWhenShown("loopPanelButton");
    tap("backFromAnimateButtonV2");
    EXPECT_EQ(saved().objects[0].motion->mode, PathMode::Loop);

    testPlay();
    // A leg takes one second, so each wait ends at the next corner. The third tells a loop from a
    // path that turns back: the loop closes at (-1, 0), while a way back from (0, 2) would pass
    // (1, 0).
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 2), Vec2(-1, 0), Vec2(1, 0)}) {
        wait(1);
        expectNear(placeInPlay(0), corner, 0.2f);
    }
    tap("stopTest");
    // Both added keyframes and the loop go in this single step.
    undo();
    EXPECT_EQ(row().codeText, code);
}

TEST_F(PathEditing, LookingAtAPathChangesNothing) {
    ObjectDescription wall = moving({0, 0}, {1, 2});
    wall.kind = Wall;
    // Uneven scales and a turn beyond a full circle show up careless rewriting: 400 wrapped to a
    // circle would come back as 40 and change the code.
    wall.motion->keyframes[1].scale = {2.3f, 0.7f};
    wall.motion->keyframes[1].rotation = 400;
    open({.objects = {wall}});
    const std::string code = row().codeText;
    useTool({0, 0}, "activateAnimatePanelBtn");
    for (const char* control : {"switchToReturnButton", "backToNormalPathButton", "animationOptionsButton",
                                "closeAnimateOptionsButton", "backFromAnimateButtonV2"}) {
        tapWhenShown(control);
    }
    EXPECT_EQ(row().codeText, code);
    // An equal code is not enough; an undo step that does nothing would be left behind here.
    EXPECT_TRUE(editor().changes.empty());
}

TEST_F(PathEditing, TheWayBackSaysSoAndFollowsTheWayOutUntilItIsSetApart) {
    open({.objects = {moving({0, 0}, {1, 2})}});
    useTool({0, 0}, "activateAnimatePanelBtn");
    // A reference into the live object, so the checks below read the values after each change
    // without fetching them again.
    const std::vector<MovementPointV2>& keyframes = editor().placables[0]->movementPointsV2;
    editor().onTimeSliderChanged(0.5f);
    // The first keyframe's rtime is the time of the way back, the second one's time that of the
    // way out. Until it is set by itself, the former copies the latter.
    EXPECT_EQ(keyframes[0].rtime, keyframes[1].time);

    tap("switchToReturnButton");
    EXPECT_TRUE(sees("Way back") && sees("It runs back from the last point to the first"));
    // Moving the slider in this view is what sets the way back apart.
    editor().onTimeSliderChanged(1);
    EXPECT_TRUE(sees("∞"));
    tap("backToNormalPathButton");
    EXPECT_FALSE(sees("Way back"));
    // Moves the way out alone: the way back holds its 1 instead of following.
    editor().onTimeSliderChanged(0.3f);
    EXPECT_EQ(keyframes[0].rtime, 1);

    // A single keyframe would leave no leg, so deleting one of two empties the whole path and the
    // object stands at its start again.
    tap("deleteMPButton");
    EXPECT_TRUE(savedPath(0).empty());
    expectNear(placeOf(0), {0, 0});
}

TEST_F(PathEditing, TheTimeSliderSetsTheLegAtThePressAndAtEachStepOfADrag) {
    open({.objects = {moving({0, 0}, {1, 2})}});
    useTool({0, 0}, "activateAnimatePanelBtn");
    const std::vector<MovementPointV2>& keyframes = editor().placables[0]->movementPointsV2;
    // Kept in a variable because a search through a temporary vector would give no usable
    // iterator.
    const std::vector<drive::ControlInfo> shown = controls();
    const Vec2 middle = std::ranges::find(shown, "timeSlider", &drive::ControlInfo::name)->position;
    // With 0.4 of the width to either side of the middle, the touches land at about 10 and 90
    // percent of the slider, clear of its ends.
    const Vec2 reach(0.4f * editor().timeSlider->get<Element>()->size.x, 0);

    tap(middle - reach);
    const float shortLeg = keyframes[1].time;
    tap(middle);
    const float middleLeg = keyframes[1].time;
    EXPECT_GT(middleLeg, shortLeg);
    drag(middle, middle + reach);
    EXPECT_GT(keyframes[1].time, middleLeg);
    // The way back has not been set apart, so it has followed the taps and the drag.
    EXPECT_EQ(keyframes[0].rtime, keyframes[1].time);
}

TEST_F(PathEditing, TheStartButtonNamesItsLegAndTheMarkersShowWhereTheObjectWaits) {
    const Vec2 a{-1, 0}, b{0, 1.5f}, c{1, 0};
    // The press button is in the level from the start so that choosing On Button finds one and no
    // panel offering a new one gets in the way.
    open({.objects = {{.kind = Peg, .position = a, .motion = Motion{.keyframes = {{a}, {b}, {c}}}},
                      {PressButton, {0, -2}}}});
    useTool(a, "activateAnimatePanelBtn");
    const auto markerAt = [](int index) {
        return editor().movementPointV2Canvas->child(index)->get<MovementV2SelectPoint>();
    };
    const auto waitsAt = [&](int index) {
        const auto marker = markerAt(index);
        // An inactive mark means no wait. An active one is told by its picture: the hit picture,
        // or else it is taken for the button's.
        return !marker->waitMark->object()->isActive()        ? "nothing"
               : marker->waitMark->picture == marker->hitMark ? "a hit"
                                                              : "a button";
    };
    // The tool names the wait; the line under the time of the leg says which leg it is and what a tap makes of it.
    const auto startTool = [this] {
        const std::vector<drive::ControlInfo> shown = controls();
        return std::ranges::find(shown, "startModeButton", &drive::ControlInfo::name)->label;
    };
    EXPECT_TRUE(sees("Leg 2–3: Instantly · Tap for On Hit"));
    EXPECT_EQ(startTool(), "Instantly");
    tap("startModeButton");
    EXPECT_TRUE(sees("Leg 2–3: On Hit · Tap for On Button"));
    EXPECT_EQ(startTool(), "On Hit");
    // Leg 2–3 is marked at index 1, the second keyframe, because the object waits where the leg
    // begins.
    EXPECT_EQ(std::vector({waitsAt(0), waitsAt(1), waitsAt(2)}), std::vector({"nothing", "a hit", "nothing"}));

    // Halfway between the keyframes, at (-0.5, 0.75), the tap picks leg 1–2. Two taps on the tool
    // then go from Instantly through On Hit to On Button.
    tap(at((a + b) / 2.0f));
    tap("startModeButton");
    tap("startModeButton");
    EXPECT_TRUE(sees("Leg 1–2: On Button · Tap for Instantly"));
    EXPECT_EQ(startTool(), "On Button");
    EXPECT_EQ(std::vector({waitsAt(0), waitsAt(1), waitsAt(2)}), std::vector({"a button", "a hit", "nothing"}));
    tap("backFromAnimateButtonV2");
    // The start mode is stored with the keyframe a leg arrives at: index 1 holds that of leg 1–2,
    // although its mark stands at index 0.
    EXPECT_EQ(savedPath(0)[1].start, StartMode::OnButton);
    EXPECT_EQ(savedPath(0)[2].start, StartMode::OnHit);

    // Where the markers said: at the first keyframe, for the button.
    testPlay();
    wait(1);
    // Nobody has pressed the button, so a second later the object is still at the start.
    expectNear(placeInPlay(0), a, 0.1f);
}

// In every state of the keyframe panel: a plain path, one that keeps time with another, one that freezes, a
// group's member; on the way out and back; at each start mode.
TEST_F(PathEditing, TheKeyframePanelKeepsItsMarginsAndTheThemesSizesInEveryState) {
    const Vec2 a{-1.5f, 1}, b{1, 2.5f}, c{0, -1.5f};
    const ObjectDescription wall{.kind = Wall, .position = a, .motion = Motion{.keyframes = {{a}, {b}, {c}}}};
    ObjectDescription synchronized = wall;
    // The partner is an index into the level's objects: here the moving peg listed second in that
    // level.
    synchronized.partner = 1;
    ObjectDescription freezing = wall;
    freezing.motion->freezeOnHit = freezing.motion->freezeOnButton = true;
    const ObjectDescription group{.kind = Group, .motion = Motion{}, .links = {0}};
    const std::vector<std::pair<std::string, LevelDescription>> levels{
        {"a path", {.objects = {wall, {PressButton, {0, -3}}}}},
        {"a path in time with another", {.objects = {synchronized, moving({1.5f, -3}, {1.5f, -2})}}},
        {"a path that freezes", {.objects = {freezing}}},
        {"a group's member", {.objects = {wall, group}}},
    };
    for (const auto& [name, level] : levels) {
        open(level);
        useTool(a, "activateAnimatePanelBtn");
        // Tapping the last keyframe brings up leg 2–3, which all four levels must have before the
        // panel is measured.
        tap(at(c));
        ASSERT_TRUE(sees("Leg 2–3")) << name;
        for (const bool back : {false, true}) {
            if (back) tap("switchToReturnButton");
            // Three taps take the start mode full circle, so each mode is measured once before the
            // view switches to the way back.
            for (int mode = 0; mode < 3; ++mode) {
                expectKeyframePanelFits(
                    fmt::format("{}, on the way {}, start mode {}", name, back ? "back" : "out", mode));
                tap("startModeButton");
                // Where the level has no button yet, one is offered.
                wait(0.5f);
                if (canTap("movementButtonPanelCloseButton")) tap("movementButtonPanelCloseButton");
            }
        }
    }
}

TEST_F(PathEditing, AnObjectWaitsForTheButtonThatWasOfferedForIt) {
    open({.objects = {moving({-1, 2}, {1, 2})}});
    useTool({-1, 2}, "activateAnimatePanelBtn");
    // Two taps reach On Button. The level has no button, so the panel that offers one opens.
    tap("startModeButton");
    tap("startModeButton");
    tapWhenShown("movementButtonPanelAddButton");
    tap("connectButton");
    tap(at({-1, 2}));
    tap("backFromConnectButton");
    // The new button stands at the origin and the object at (-1, 2). The line first runs across to
    // x = -1, then upright from y = 0 to 2, which puts the middle of its upright part at (-1, 1).
    expectNear(editor().creativeLevel->getBelow<connectionLine>()->yLine->position(), {-1, 1});
    EXPECT_TRUE(sees("Across"));
    tap("connectionStyleButton");
    // The style is kept in the detail of the button, the object added second, not in that of the
    // object that waits.
    EXPECT_EQ(saved().objects[1].detail, 1);
    EXPECT_TRUE(sees("Upright"));

    testPlay();
    wait(1);
    // A second without a press must leave the object at its start; the tap on the button at the
    // origin then sets it off.
    expectNear(placeInPlay(0), {-1, 2});
    tap(at({0, 0}));
    wait(1);
    expectNear(placeInPlay(0), {1, 2}, 0.2f);
}

TEST_F(PathEditing, AGroupsMembersOrbitIt) {
    open({.objects = {{Peg, {1, 0}}, {Peg, {0, 1.5f}}}});
    add(Group);
    tap("connectToParentButton");
    // Two of the taps must link nothing: (0, -3) is empty and (0, 0) is the group itself. That
    // leaves objects 0 and 1 as members.
    for (const Vec2 point : {Vec2(1, 0), Vec2(0, 1.5f), Vec2(0, -3), Vec2(0, 0)}) tap(at(point));
    tap("backFromConnectToParentButton");
    EXPECT_EQ(saved().objects[2].links, (std::vector{0, 1}));
    tap("activateRotatePanelBtn");
    editor().OnRotationSliderChanged(spinFraction(90));
    tap("closeRotatePanelBtn");

    testPlay();
    wait(1);
    // After a second at 90 degrees a second, clockwise, (1, 0) has come to (0, -1) and (0, 1.5) to
    // (1.5, 0), each at its old distance from the centre.
    expectNear(placeInPlay(0), {0, -1}, 0.15f);
    expectNear(placeInPlay(1), {1.5f, 0}, 0.15f);
}

TEST_F(PathEditing, APathKeepsItsPlaceThroughATurnedGroupInAZoomedLevel) {
    open({.objects = {moving({1, 0}, {1, 1}), {Group, {0, 0.5f}, 90}}, .zoomIndex = 27});
    useTool({0, 0.5f}, "connectToParentButton");
    tap(at({1, 0}));
    tap("backFromConnectToParentButton");
    // Seen from the group at (0, 0.5), the keyframe at (1, 1) lies (1, 0.5) away. Taking out the
    // group's 90 degrees turns that into (0.5, -1), which is what is saved.
    expectNear(savedPath(0)[1].position, {0.5f, -1});

    tap("moveCenterButton");
    dragInLevel({0, 0.5f}, {-0.5f, 0});
    tap("backFromCenterButton");
    expectNear(saved().objects[1].position, {-0.5f, 0});
    // One step takes back both the moved centre and the link, and the path must return to level
    // coordinates.
    undo();
    EXPECT_TRUE(saved().objects[1].links.empty());
    expectNear(savedPath(0)[1].position, {1, 1});
    // Compared as a turn on the circle, so an angle that comes back as 359.9 still counts as 0.
    EXPECT_NEAR(shortestTurn(0, savedPath(0)[1].rotation), 0, 0.2f);
}

TEST_F(PathEditing, AMoveUndoneAfterTheCentreHasLeftStaysWithinWhatACodeHolds) {
    open({.objects = {{Peg, {-1.8f, 2}}, {.kind = Group, .position = {0, 0}, .links = {0}}}});
    dragInLevel({-1.8f, 2}, {0, 2});
    deselect();
    useTool({0, 0}, "moveCenterButton");
    // The member stays where it is in the level while the centre moves, so its offset changes from
    // 0 to -1.5 in x.
    dragInLevel({0, 0}, {1.5f, 0});
    tap("backFromCenterButton");
    undo();
    // Below -1.5, the offset after the centre's move, so the peg's own drag must have been undone.
    // Its old place, x = -1.8, lies 3.3 from a centre at 1.5, further than an offset may reach.
    EXPECT_LT(saved().objects[0].position.x, -1.6f);
    testPlay();
    EXPECT_TRUE(canTap("stopTest"));
}

TEST_F(PathEditing, TheCentreStopsWhereAMemberOrTheGroupsOwnPathWouldLeaveTheField) {
    const ObjectDescription carried{.kind = Group, .position = {-1, -2}, .links = {0}};
    const ObjectDescription moving{
        .kind = Group, .position = {1, 1}, .motion = Motion{.keyframes = {{{1, 1}}, {{1, 3}}}}, .links = {3}};
    // The members' positions are offsets: the first peg stands at (-1.8, -2) in the level and the
    // last at (1.5, 1).
    open({.objects = {{Peg, {-0.8f, 0}}, carried, moving, {Peg, {0.5f, 0}}}});

    useTool({-1, -2}, "moveCenterButton");
    dragInLevel({-1, -2}, {1, -1.5f});
    tap("backFromCenterButton");
    // The drag asks for x = 1, but the peg at x = -1.8 may be at most 2 from the centre, so x
    // stops at 0.2. The limit works per axis: y still reaches -1.5.
    expectNear(saved().objects[1].position, {0.2f, -1.5f});
    expectNear(saved().objects[0].position, {-2, -0.5f});

    deselect();
    useTool({1, 1}, "moveCenterButton");
    dragInLevel({1, 1}, {0.5f, 2.5f});
    tap("backFromCenterButton");
    // The path moves along with the centre. Going up by 1 brings its end from y = 3 to 4, where
    // the field stops it, so the centre gets to 2 and not to 2.5.
    expectNear(saved().objects[2].position, {0.5f, 2});
    expectNear(savedPath(2)[1].position, {0.5f, 4});
    // The peg has stayed at (1.5, 1), which from the new centre at (0.5, 2) is (1, -1).
    expectNear(saved().objects[3].position, {1, -1});
}

TEST_F(PathEditing, AMemberGoesWhereItIsLetGoAndTakesTheCentreAlongAsFarAsTheOthersAllow) {
    // Turned a quarter, the group's field reaches 2 above and below its centre.
    const auto level = [](std::optional<Motion> motion) {
        // With the quarter turn the portal stands at (0, -0.5), its twin at (-1, 1.5) and the wall
        // at (1, 1.5).
        return LevelDescription{
            .objects = {{.kind = Group, .position = {0, 0.5f}, .rotation = 90, .motion = motion, .links = {1, 2, 3}},
                        {Portal, {-1, 0}},
                        {SecondPortal, {1, 1}},
                        {Wall, {1, -1}}}};
    };
    open(level(Motion{}));
    std::vector<Vec2> before;
    for (int object = 0; object < 4; ++object) before.push_back(placeOf(object));

    dragInLevel({0, -0.5f}, {0, -2.3f});
    expectNear(placeOf(1), {0, -2.3f});
    // The portal at y = -2.3 needs the centre within 2 of it, so the centre comes down from 0.5 to
    // -0.3. The others at 1.5 are then 1.8 away and still fit.
    expectNear(saved().objects[0].position, {0, -0.3f});
    undo();
    for (int object = 0; object < 4; ++object) expectNear(placeOf(object), before[object]);
    expectNear(saved().objects[0].position, {0, 0.5f});

    // The others would leave the group's field if its centre went on.
    dragInLevel({0, -0.5f}, {0, -3.5f});
    // Members at y = 1.5 let the centre down to -0.5 at most, and the dragged one can be 2 below
    // that.
    expectNear(placeOf(1), {0, -2.5f});
    for (const int other : {2, 3}) expectNear(placeOf(other), before[other]);

    // A group that turns in play turns about its centre, which stays.
    open(level(Motion{.keyframes = {{.position = {0, 0.5f}, .rotation = 90}, {.position = {0, 1}, .rotation = 180}}}));
    dragInLevel({0, -0.5f}, {0, -2.3f});
    // With the centre held at 0.5 the reach ends at -1.5.
    expectNear(placeOf(1), {0, -1.5f});
    expectNear(saved().objects[0].position, {0, 0.5f});
}

TEST_F(PathEditing, AnObjectPulledIntoTheGroupsFieldTakesItsHandleAlong) {
    open({.objects = {{Peg, {-1.8f, 0}}, {Group, {1.5f, 0}}}});
    useTool({1.5f, 0}, "connectToParentButton");
    tap(at({-1.8f, 0}));
    // The peg was 3.3 from the group's centre at x = 1.5. Linking brings it in to the allowed 2,
    // at -0.5.
    expectNear(placeOf(0), {-0.5f, 0});
    const auto handles = editor().syncPointCanvas->allBelow<connectPoint>();
    ASSERT_EQ(handles.size(), 1U);
    expectNear(editor().toLevel(handles[0]->object()->position()), {-0.5f, 0});
    EXPECT_TRUE(canTap("disconnectParentButton"));
}

TEST_F(PathEditing, AGroupCannotTakeInTheGroupThatCarriesIt) {
    open({.objects = {{.kind = Group, .motion = Motion{}, .links = {1}}, {Group, {1, 1}}}});
    useTool({1, 1}, "connectToParentButton");
    // The group at the origin already carries this one; taking it in would make each the parent of
    // the other.
    tap(at({0, 0}));
    tap("backFromConnectToParentButton");
    EXPECT_TRUE(saved().objects[1].links.empty());
}

TEST_F(PathEditing, AWholePathMovesAsFarAsTheFieldAllowsAndBackAgain) {
    open({.objects = {moving({0, 0}, {1.5f, 1})}, .zoomIndex = 27});
    dragInLevel({0, 0}, {1, 0});
    tapWhenShown("moveWholeButton");
    tapWhenShown("backFromAnimateButtonV2");
    // The drag asks for 1 to the right, but the end at x = 1.5 can go only 0.5 before the field's
    // edge at 2. The whole path shifts by that much and keeps its shape.
    expectNear(savedPath(0)[0].position, {0.5f, 0});
    expectNear(savedPath(0)[1].position, {2, 1});
    turn(90);
    tapWhenShown("rotateWholeButton");
    EXPECT_NEAR(savedPath(0)[1].rotation, 90, 0.2f);

    // Moving the whole path and turning it are separate steps, so it takes two undos to get back.
    undo();
    undo();
    expectNear(savedPath(0)[1].position, {1.5f, 1});
    EXPECT_NEAR(savedPath(0)[1].rotation, 0, 0.2f);
}

TEST_F(PathEditing, SynchronisingRefusesLoopsAndKeepsItsRatioWithinTheCode) {
    const Vec2 a{-1, 0}, b{1, 0}, c{0, 2};
    open({.objects = {moving(a, a - Vec2(0, 1)), moving(b, b - Vec2(0, 1)), moving(c, c + Vec2(0, 1))}});
    useTool(a, "activateAnimatePanelBtn");
    tap("openSyncPanelButton");
    EXPECT_EQ(editor().syncText->color, untinted) << "the help";
    // The taps work in pairs: a to b, b to c, then c to a, which would close the circle and is
    // refused.
    for (const Vec2 dot : {a, b, b, c, c, a}) tap(at(dot));
    EXPECT_TRUE(sees("You can't create loops"));
    EXPECT_EQ(editor().syncText->color, untinted) << "the warning";

    // The middle of the line between two dots selects their link.
    tap(at((a + b) / 2.0f));
    tap("decreaseSyncButton");
    EXPECT_TRUE(sees("/1"));
    tap("syncValueButton");
    type("5000");
    tapWhenShown("closeSyncPopUpBtn");
    tap("decreaseSyncButton");
    tap("closeSyncButton");
    // A ratio that divides is saved as a negative number. The typed 5000 is held at 1000, and one
    // more decrease cannot push it past -1000.
    EXPECT_EQ(saved().objects[0].motion->speedRatio, -1000);
    EXPECT_EQ(saved().objects[1].partner, 2);
    // The refused third link has left nothing behind.
    EXPECT_FALSE(saved().objects[2].partner);
    EXPECT_TRUE(sees("Keeps time with its partner"));
    tap("switchToReturnButton");
    EXPECT_TRUE(sees("Way back: in time with its partner"));
    tap("backToNormalPathButton");

    tap("desynchronizeButtonV2");
    EXPECT_FALSE(sees("Keeps time with its partner"));
    tap("backFromAnimateButtonV2");
    EXPECT_FALSE(saved().objects[0].partner);
}

TEST_F(PathEditing, ADragFromOneDotToAnotherSynchronisesThem) {
    const Vec2 a{-1, 0}, b{1, 0};
    open({.objects = {moving(a, a - Vec2(0, 1)), moving(b, b - Vec2(0, 1))}});
    useTool(a, "activateAnimatePanelBtn");
    tap("openSyncPanelButton");
    dragInLevel(a, b);
    EXPECT_TRUE(canTap("unsyncButton"));
    tap("closeSyncButton");
    EXPECT_EQ(saved().objects[0].partner, 1);
}

TEST_F(PathEditing, APointPathIsEditedUndoneRedoneAndTurnedIntoKeyframes) {
    open({.objects = {{.kind = Wall, .position = {0, 1}, .pointPath = PointPath{{{0, 1}, {0, 3}}}}}});
    useTool({0, 1}, "editPoints");
    // Past the field's edge on purpose: x = 2.6 ends up as 2 in the saved point.
    dragInLevel({0, 3}, {2.6f, 2});
    tap("undoMovementPointsBtn");
    expectNear(editor().placables[0]->movementPoints[1].position, {0, 3});
    tap("redoMovementPointsBtn");
    tap("backFromAnimateBtn");
    expectNear(saved().objects[0].pointPath->points[1], {2, 2});
    // The point editor has its own undo and redo; its work is saved without adding to the editor's
    // list of changes.
    EXPECT_TRUE(editor().changes.empty());

    dragInLevel({0, 1}, {0, -1});
    tapWhenShown("editMovementButton");
    tap("backFromAnimateButtonV2");
    EXPECT_FALSE(saved().objects[0].pointPath);
    // The second point has become the second keyframe and did not move along when the object was
    // dragged.
    expectNear(savedPath(0).at(1).position, {2, 2});
}

TEST_F(PathEditing, ASpeedDragIsSavedWhenLiftedAndUndoneInOneStep) {
    open({.objects = {{.kind = Wall, .position = {0, 1}, .pointPath = PointPath{{{0, 1}, {0, 3}}}}}});
    useTool({0, 1}, "editPoints");
    const float before = editor().placables[0]->movementSpeed;
    const std::vector<drive::ControlInfo> shown = controls();
    const Vec2 middle = std::ranges::find(shown, "speedSlider", &drive::ControlInfo::name)->position;
    const Vec2 reach(0.4f * editor().speedSlider->get<Element>()->size.x, 0);

    // The drag passes through many speeds, yet the single undo below must return to the one before
    // the touch.
    drag(middle - reach, middle + reach);
    const float after = editor().placables[0]->movementSpeed;
    EXPECT_GT(after, before);
    // Still in the point editor: the lifted touch has saved it.
    EXPECT_NEAR(saved().objects[0].pointPath->speed, after, 0.02f);

    tap("undoMovementPointsBtn");
    EXPECT_NEAR(editor().placables[0]->movementSpeed, before, 0.01f);
}

} // namespace
} // namespace pinvale::test
