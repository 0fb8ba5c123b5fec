/*
 * Drives the level editor as a player would, by taps, drags, typed text and restarts, and compares
 * what was saved with what was done. Most tests open a LevelDescription, edit it through the
 * buttons and handles, then read saved() or the row's code text, which must survive reopening and
 * return to its old value on undo. Beside objects and their links, the tests cover the exit,
 * called the red wall, in its two settings: the four classic sides, one of them cut around it, and
 * a custom frame, whose segment under it is hidden.
 */
#include "editor/FieldMarkers.h"
#include "editor/SaveSystem.h"
#include "editor/placableHangingBall.h"
#include "editor/placableParent.h"
#include "editor/placablePhysicsBall.h"
#include "editor/rotator.h"
#include "levelcode/LevelTest.h"
#include "platform/core/Random.h"
#include "play/obstacles/TereportObstacle.h"
#include "play/obstacles/connectionLine.h"
#include "play/obstacles/key.h"
#include "support/EditorTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace pinvale::test {
namespace {

using enum ObjectKind;
using Editing = EditorTest;

/// Of its colliders, in the world.
Vec2 wallSize(const placableObject& wall) {
    // Starts as an empty rectangle at the wall's own position and grows by each collider. The
    // result therefore takes in that point, and is zero for a wall without colliders.
    Rect bounds{Vec2(wall.object()->position()), Vec2(wall.object()->position())};
    for (const Ref<Collider>& collider : wall.object()->allBelow<Collider>()) {
        bounds = {glm::min(bounds.min, collider->bounds().min), glm::max(bounds.max, collider->bounds().max)};
    }
    return bounds.size();
}

std::vector<ObjectKind> kindsOf(const LevelDescription& level) {
    std::vector<ObjectKind> kinds;
    for (const ObjectDescription& object : level.objects) kinds.push_back(object.kind);
    return kinds;
}

/// Every side whole but the one under the red wall, which is cut around it.
void expectSidesAroundTheRedWall() {
    const levelCreator& editor = *levelCreator::instance;
    const WallSpan exit = LevelFrame::spanOf(*editor.redWall);
    const ExitSide under = sideAtAngle(exit.angle);
    // The side under the exit is split in two: the near part stays in that side's own slot of
    // Walls, and the far part goes into the spare slot.
    const auto [near, far] = cutClassicSide(exit);
    for (const ExitSide side : {ExitSide::Left, ExitSide::Right, ExitSide::Bottom, ExitSide::Top}) {
        EXPECT_THAT(editor.Walls[static_cast<int>(side)], isNear(side == under ? near : classicSide(side)))
            << "side " << static_cast<int>(side);
    }
    EXPECT_THAT(editor.Walls[LevelFrame::spareWallIndex], isNear(far));
    EXPECT_EQ(editor.selectedWall, editor.Walls[static_cast<int>(under)]);
}

TEST_F(Editing, AWallIsAsItWasLeftAfterARestart) {
    newLevel();
    add(Wall);
    dragInLevel({0, 0}, {-0.5f, 1.5f});
    turn(30);
    stretch(editor().xScalerHandle, 1.5f);
    leave();

    openMyLevels();
    tapWhenShown("editLevel");
    ASSERT_EQ(editor().placables.size(), 1u);
    const placableObject& wall = *editor().placables[0];
    expectNear(wall.object()->localPosition(), {-0.5f, 1.5f});
    // The angle and the stretch have been through the level code, so they are compared with the
    // tolerance that its rounding needs.
    EXPECT_NEAR(wall.totalRot, 30, 1);
    EXPECT_NEAR(wall.totalChangeX, 1.5f, 0.03f);
}

TEST_F(Editing, TheSnapToolsAndTheCatalogPageAreAsTheyWereLeftAfterARestart) {
    newLevel();
    EXPECT_FALSE(editor().snapToolActiveX || editor().snapToolActiveY);
    tap("snapToolXButton");
    tap("catalogButton");
    tap("nextPage");
    // The same button opens and closes the catalog; it is closed on page 2, and opening it later
    // must show that page again.
    tap("catalogButton");
    leave();

    openMyLevels();
    tapWhenShown("editLevel");
    EXPECT_TRUE(editor().snapToolActiveX);
    EXPECT_FALSE(editor().snapToolActiveY);
    tap("catalogButton");
    EXPECT_TRUE(sees("Page 2/2"));
    EXPECT_TRUE(canTap("previousPage"));
    EXPECT_FALSE(canTap("nextPage"));
}

TEST_F(Editing, AKillWhileSavingLosesAtMostTheLastEdit) {
    // The child process edits and dies while the parent waits, then carries on as the next start
    // of the game on the same files.
    const pid_t child = fork();
    if (child == 0) {
        open({.objects = {{Peg, {-1, 0}}}});
        dragInLevel({-1, 0}, {1, 0});
        std::this_thread::sleep_for(std::chrono::seconds(1)); // Saving goes on beside the game.
        dragInLevel({1, 0}, {1, 2});
        // SIGKILL cannot be caught, so no handler or destructor gets the chance to save the last
        // drag.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Tells the intended death from a child that ended early, say by a failed step, which would
    // make the check below meaningless.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    openMyLevels();
    tapWhenShown("editLevel");
    // Just x is compared: the first drag ends at {1, 0} and the second at {1, 2}, so x is 1
    // whether or not the second was saved in time.
    EXPECT_NEAR(saved().objects.at(0).position.x, 1, pixel);
}

TEST_F(Editing, QuittingKeepsWhatTheOpenPanelsHoldAsTheirDoneWould) {
    // Read anew at each use, since the peg has moved in between.
    const auto placeOfPeg = [] { return editor().levelPosition(*editor().placables.at(0)->object()); };
    open({.objects = {{Peg, {-1, 0}}}});
    tap(at({-1, 0}));
    tap("activateAnimatePanelBtn");
    dragInLevel(placeOfPeg(), {1, 0});
    tap("addAnimationPointButtonV2");
    dragInLevel(placeOfPeg(), {1, 2});
    // The animation panel is still open here, and its own button has not been pressed.
    openMyLevels();
    tapWhenShown("editLevel");
    const std::vector<PathKeyframe> path = saved().objects.at(0).motion.value_or(Motion{}).keyframes;
    // The starting place counts as the first keyframe, followed by {1, 0} and {1, 2}.
    ASSERT_EQ(path.size(), 3u);
    expectNear(path[2].position, {1, 2});

    const std::vector<Vec2> corners{{-2, -3.5f}, {2, -3.5f}, {0, 3}, {-2, -3.5f}};
    tap("frameEditorBtn");
    // Each tap is 0.1 off its corner, and the snap to the grid brings it back.
    for (const Vec2 corner : corners) tap(at(corner + Vec2(0.1f, -0.1f)));
    openMyLevels();
    tapWhenShown("editLevel");
    EXPECT_EQ(editor().points.size(), corners.size());
}

TEST_F(Editing, EveryKindComesFromTheCatalogAndReopensToTheSameCode) {
    newLevel();
    for (int digit = 0; digit < objectKindCount; ++digit) {
        const auto kind = static_cast<ObjectKind>(digit);
        if (editor().findPlacable(kind)) continue; // It came with its partner.
        add(kind);
        // Rows of five, so that no object hides another from the taps below: digit 7 is column 2
        // of row 1 and goes to x = -1.5 + 1.5 = 0, y = 3.4 - 0.7 = 2.7.
        const Vec2 place{-1.5f + 0.75f * float(digit % 5), 3.4f - 0.7f * float(digit / 5)};
        dragInLevel(editor().selectedPlacable->object()->localPosition(), place);
    }
    // A path, a button link, a group and a frame of its own.
    const auto placeOf = [](ObjectKind kind) { return onScreen(editor().findPlacable(kind)->object()->position()); };
    const auto link = [&](ObjectKind owner, const char* tool, ObjectKind target, const char* done) {
        deselect();
        tap(placeOf(owner));
        tap(tool);
        tap(placeOf(target));
        tap(done);
    };
    // The object placed last is still selected, so the path is made for it.
    tap("activateAnimatePanelBtn");
    tap("backFromAnimateButtonV2");
    link(PressButton, "connectButton", Peg, "backFromConnectButton");
    link(Group, "connectToParentButton", Ellipse, "backFromConnectToParentButton");
    deselect();
    tap("frameEditorBtn");
    for (const Vec2 corner : {Vec2(-2, -4), Vec2(2, -4), Vec2(2, 4), Vec2(-2, -4)}) tap(at(corner));
    tap("frameDone");
    // One object with a single link for the button and one for the group.
    EXPECT_EQ(std::ranges::count(saved().objects, 1u, [](const auto& one) { return one.links.size(); }), 2);

    const std::vector<ObjectKind> kinds = kindsOf(saved());
    EXPECT_EQ(std::set(kinds.begin(), kinds.end()).size(), std::size_t{objectKindCount});

    const std::string code = row().codeText;
    // Ten rounds, because a small rounding in either direction of the code would add up and show
    // in the text.
    for (int i = 0; i < 10; ++i) {
        reopen();
        ASSERT_EQ(row().codeText, code);
    }
    tap("testPlay");
    EXPECT_EQ(editor().realObstacleHolder->allBelow<placableObject>().size(), kinds.size());
}

TEST_F(Editing, AKeyDroppedOutsideTakesItsDoorAndOneUndoRestoresBoth) {
    open({.objects = {{Key, {1, 1}}, {Door, {0, 3}}, {Wall, {0, -1}}}});
    const std::string code = row().codeText;
    dragInLevel({1, 1}, outsideField);
    // The door was not touched, but goes with its key; the wall stays and is all that the rating
    // of 1 still counts.
    EXPECT_EQ(kindsOf(saved()), std::vector{Wall});
    EXPECT_EQ(editor().performanceRatingText->text, "1");

    undo();
    EXPECT_EQ(row().codeText, code);
    EXPECT_EQ(editor().performanceRatingText->text, "3");
}

TEST_F(Editing, PlacedPairsWorkTogetherInPlay) {
    newLevel();
    add(Key);
    // The added key brings its door. The door lands at {0, 0.7} and the key at {0, -0.7}, so this
    // drag moves the door and the next one the key.
    dragInLevel({0, 0.7f}, {0, 3});
    dragInLevel({0, -0.7f}, {1, 2});
    add(Portal);
    // Reopened so that the pairs tested in play are those rebuilt from the saved code.
    reopen();
    tap("testPlay");

    const Object& objects = *editor().realObstacleHolder;
    expectNear(objects.child(0)->position(), {1, 2});
    EXPECT_TRUE(objects.getBelow<key>()->laser->isWithin(objects.child(1)));
    // Children follow the saved order: key, door, portal, second portal.
    EXPECT_EQ(objects.child(2)->get<TereportObstacle>()->otherTeleport, objects.child(3)->get<TereportObstacle>());
}

TEST_F(Editing, UndoRevivesOnlyWhatThatDeletionTookOut) {
    open({.objects = {{ActivationButton, {1, -1}}, {ActivationPiece, {0, 1}}, {ActivationPiece, {0, 3}}}});
    // Two deletions: the first takes one piece, the second takes the button and with it the piece
    // that is left. One undo gives back what the second took, and the piece at {0, 1} stays away.
    dragInLevel({0, 1}, outsideField);
    dragInLevel({1, -1}, outsideField);
    EXPECT_EQ(editor().performanceRating, 0);
    undo();
    EXPECT_EQ(kindsOf(saved()), (std::vector{ActivationButton, ActivationPiece}));
    EXPECT_EQ(editor().performanceRating, 2);
}

TEST_F(Editing, RandomEditsUndoneOneByOneGiveBackTheStartingLevel) {
    open({.bounces = 2,
          .exit = {.side = ExitSide::Left, .halfLength = 2.5f},
          .objects = {{Wall, {0, 2}, 20},
                      {Portal, {-1, 0}, 0, {1.3f, 1}},
                      {SecondPortal, {1, -1}},
                      {Key, {1, 1}},
                      {Door, {0, 3}}}});
    const std::string code = row().codeText;

    // A fixed seed keeps the sequence of edits the same in each run; a change in the order or
    // number of random calls makes it another sequence.
    Random random(7);
    const auto point = [&] { return Vec2(random.range(-1.4f, 1.4f), random.range(-3.0f, 3.0f)); };
    const auto anyObject = [&] {
        const auto placable = editor().placables[random.range(0, int(editor().placables.size()))];
        // Deleted objects stay in placables as inactive ones. When one of those is drawn, the ball
        // holder is used in its place, so the edit still has something to act on.
        return Vec2((placable->isActive() ? placable->object() : editor().ballHolder)->localPosition());
    };
    const std::vector<Action> edits{
        [&] { dragInLevel(anyObject(), point()); },
        [&] { dragInLevel(anyObject(), outsideField); },
        [&] {
            add(std::array{Wall, Lever, Key, Portal, ActivationPiece}[random.range(0, 5)]);
        },
        [&] { tap(at(anyObject())), turn(random.range(-400.0f, 400.0f)); },
        [&] { tap(at(anyObject())), stretch(editor().xScalerHandle, random.range(0.4f, 1.4f)); },
        [&] { tap(at(anyObject())), canTap("copyButton") ? tap("copyButton") : void(); },
        [&] { tap(at(anyObject())), canTap("mainSlider") ? tap(Vec2(random.range(40.0f, 360.0f), 64)) : void(); },
        [&] { deselect(), tap("moreBounces"); },
        [&] {
            // A tap along the top side, at y = 4, which calls the red wall there.
            tap(at({random.range(-1.5f, 1.5f), 4}));
        },
        [&] { deselect(), tap("frameEditorBtn"), tap(at(point())), tap(at(point())), tap("frameDone"); },
    };
    for (int i = 0; i < 80; ++i) edits[random.range(0, int(edits.size()))]();
    // Makes sure that the random taps really changed the level; a run of misses would pass the
    // check below without testing it.
    ASSERT_GT(editor().changes.size(), 50u);

    while (!editor().changes.empty()) undo();
    // Decoded forms are compared here, not the code texts as in the other undo tests.
    EXPECT_EQ(*levelcode::rawForm(row().codeText), *levelcode::rawForm(code));
}

TEST_F(Editing, SelectingChangesNothing) {
    open({.objects = {{Wall, {0.33f, 1.7f}}}});
    // The wall's odd place would show in the code if selecting it moved it onto a grid or rounded
    // it.
    const std::string code = row().codeText;
    tap(at({0.33f, 1.95f})); // Beside the wall, but near enough.
    EXPECT_EQ(editor().selectedPlacable, editor().placables[0]);
    EXPECT_EQ(row().codeText, code);
    EXPECT_TRUE(editor().changes.empty());
}

TEST_F(Editing, AQuickDragEndsWhereItWasLetGo) {
    // A quick hand lifts with motion that the last frame of the hold never saw.
    const auto flick = [this](Vec2 from, Vec2 to) {
        // The hold is seen over the first 30 percent of the way, and the rest arrives with the
        // release itself. Both the object and the handle have to end at the release.
        press(from);
        moveTo(blend(from, to, 0.3f));
        release(to);
    };
    open({.objects = {{Wall, {0, 0}}}});
    const placableObject& wall = *editor().placables[0];
    flick(at({0, 0}), at({-1, 2}));
    expectNear(wall.object()->localPosition(), {-1, 2});
    EXPECT_NEAR(saved().objects[0].position.x, -1, pixel);

    const Vec2 handle = editor().xScalerHandle->position();
    const Vec2 center = editor().scalerObject->position();
    // One and a half times the handle's distance from the scaler's centre is a stretch by 1.5.
    flick(onScreen(handle), onScreen(center + (handle - center) * 1.5f));
    EXPECT_NEAR(wall.totalChangeX, 1.5f, 0.03f);
}

TEST_F(Editing, UndoAndTheToolsOfEveryObjectKeepTheirPlaces) {
    open({.objects = {{Wall, {0, 3}},
                      {.kind = PressButton, .position = {-1, 1}, .links = {0}},
                      {.kind = Group, .position = {1, 1}, .motion = Motion{}, .links = {3}},
                      {Peg, {1.5f, 1.5f}},
                      {.kind = Wall, .position = {0, -1}, .pointPath = PointPath{{{0, -1}, {0, -2}}}}}});
    // Gives an empty optional when the control is not on screen, so a missing button cannot pass
    // for one at some default place.
    const auto placeOf = [this](std::string_view name) {
        const auto all = controls();
        const auto found = std::ranges::find(all, name, &drive::ControlInfo::name);
        return found == all.end() ? std::optional<Vec2>() : std::optional(found->position);
    };
    tap("moreBounces"); // Something to undo: a spent undo button cannot be pressed.
    const std::optional<Vec2> undo = placeOf("undoButton");
    ASSERT_TRUE(undo);

    std::optional<Vec2> copy;
    for (const Vec2 object : {Vec2(0, 3), Vec2(-1, 1), Vec2(1, 1)}) {
        tap(at(object));
        EXPECT_EQ(placeOf("undoButton2"), undo) << object.x << ", " << object.y;
        // The wall comes first and sets the place that the copy buttons of the other objects are
        // held to, where they have one.
        if (!copy) copy = placeOf("copyButton");
        if (const auto shown = placeOf("copyButton")) {
            EXPECT_EQ(shown, copy) << object.x << ", " << object.y;
        }
    }
    tap(at({0, -1}));
    tap("editPoints");
    EXPECT_EQ(placeOf("undoMovementPointsBtn"), undo);
    tap("backFromAnimateBtn");
    deselect();
    tap("frameEditorBtn");
    EXPECT_EQ(placeOf("frameUndo"), undo);
}

TEST_F(Editing, ALevelGrowsOnlyWhileItFitsInPlayAndUndoSaysWhatItTookBack) {
    // At this zoom the level is larger than play allows, and publishing must refuse it with a
    // message.
    open({.objects = {{Wall, {0, 3}}}, .zoomIndex = 40});
    editor().publishLevel(0);
    EXPECT_THAT(takeMessage(), testing::HasSubstr("too large to play"));

    newLevel();
    // More presses than there is room for: the zoom has to stop by itself and say why.
    for (int press = 0; press < 7; ++press) tap("zoomIn");
    EXPECT_GT(editor().zoomIndex, defaultZoomIndex);
    EXPECT_TRUE(sees("Any larger, and it would not fit in play"));
    tap("testPlay");
    // The outsides of the walls stay clear of the buttons above and below the field, from the top in pixels.
    constexpr float topBarEdge = 93;
    constexpr float bottomBarEdge = 874;
    // What a wall adds beyond its position, 0.1 units turned into pixels. Screen y grows
    // downwards, so it is taken off at the top and added at the bottom.
    const float wall = 0.1f * mainCamera().pixelsPerUnit();
    EXPECT_GT(onScreen(editor().rightBound->position()).y - wall, topBarEdge);
    EXPECT_LT(onScreen(editor().leftBound->position()).y + wall, bottomBarEdge);
    tap("stopTest");

    add(Peg);
    dragInLevel({0, 0}, {1, 1});
    undo();
    EXPECT_TRUE(sees("Undone: a move"));
}

TEST_F(Editing, UndoLooksSpentWhileNothingIsLeftToUndo) {
    newLevel();
    EXPECT_FALSE(canTap("undoButton"));
    tap("moreBounces");
    EXPECT_TRUE(canTap("undoButton"));
    undo();
    EXPECT_FALSE(canTap("undoButton"));
    add(Peg);
    // The new peg is selected, and the tools of a selected object carry an undo button of their
    // own.
    EXPECT_TRUE(canTap("undoButton2"));
    undo();
    EXPECT_FALSE(canTap("undoButton"));
}

TEST_F(Editing, TheHandleOfAShortExitStandsAtItsEndAndStretchesIt) {
    // The exit lies on a segment just 1.2 long and is 0.5 long itself. Stretched by 1.4, its half
    // length goes from 0.25 to 0.35.
    open({.exit = {.halfLength = 0.25f, .segment = 0},
          .frame = {{-2, 4}, {-0.8f, 4}, {2, 4}, {2, -4}, {-2, -4}, {-2, 4}}});
    const Vec2 exit = editor().redWall->position();
    tap(onScreen(exit));
    EXPECT_NEAR(glm::distance(Vec2(editor().xScalerHandle->position()), exit), 0.25f, pixel);
    stretch(editor().xScalerHandle, 1.4f);
    EXPECT_NEAR(saved().exit.halfLength, 0.35f, 0.01f);
}

TEST_F(Editing, ATouchOnTwoObjectsPicksTheNearerCentreUnlessTheSelectedOneIsUnderIt) {
    open({.objects = {{RoundWall, {0, 0}}, {RoundWall, {0.6f, 0}}}});
    // The touch is 0.35 from the first centre and 0.25 from the second, so the second is taken.
    // Once the tap at -0.3 has selected the first, the same touch stays with it.
    tap(at({0.35f, 0}));
    EXPECT_EQ(editor().selectedPlacable, editor().placables[1]);
    tap(at({-0.3f, 0}));
    tap(at({0.35f, 0}));
    EXPECT_EQ(editor().selectedPlacable, editor().placables[0]);
}

TEST_F(Editing, APressTakesWhatIsDrawnOnTopAndTheExitOnlyWhereItIsPressed) {
    // The wall reaches over the right side above the exit, and its centre lies further from the press than the side's.
    open({.exit = {.side = ExitSide::Right},
          .objects = {{.kind = TurnableWall, .position = {0.8f, 1.5f}, .scale = {1.5f, 1}}}});
    // The press lies on the right side and on the wall at once. The wall is drawn on top, so it
    // moves down by 1, and the exit keeps its position of 0.
    dragInLevel({2, 1.5f}, {2, 0.5f});
    EXPECT_NEAR(saved().exit.position, 0, pixel);
    expectNear(saved().objects[0].position, {0.8f, 0.5f});

    // The exit follows the touch that takes it.
    dragInLevel({2, -0.5f}, {2, -1.5f});
    EXPECT_NEAR(saved().exit.position, -1.5f, pixel);
}

TEST_F(Editing, AMovedGroupStopsWhereAMemberWouldLeaveTheField) {
    open({.objects = {{.kind = Group, .position = {1, 0}, .motion = Motion{}, .links = {1}}, {Peg, {0.5f, 0}}}});
    // A member's place is stored relative to its group, so the peg stands at {1.5, 0} and has 0.5
    // left to the edge at 2. The group therefore stops at x = 1.5 instead of 1.8.
    dragInLevel({1, 0}, {1.8f, -1});
    expectNear(saved().objects[0].position, {1.5f, -1});
    expectNear(saved().objects[1].position, {0.5f, 0});
    // A member dragged alone stops at the field's edge too.
    dragInLevel({2, -1}, {2.6f, -0.5f});
    // The edge is at 2 and the group at {1.5, -1}, so a drop at {2.6, -0.5} ends at {2, -0.5},
    // which is {0.5, 0.5} from the group.
    expectNear(saved().objects[1].position, {0.5f, 0.5f});

    // Carried out by its own centre, it goes to be deleted with what it carries.
    dragInLevel({1.5f, -1}, outsideField);
    // The drop has put up a question about the whole group; nothing is deleted until it is
    // answered.
    EXPECT_TRUE(canTap("deleteParentButton"));
}

TEST_F(Editing, ASnapNeverTakesAnObjectPastTheFrame) {
    // The wall's right end comes to rest just inside the right side; the peg stands near enough to snap to.
    const float wallHalf = 1;
    const float clear = 2 - wallHalf - 0.02f;
    bool snapOn = false;
    // The wall is let go at 0.98. A peg at 1.03 would pull its end to 2.03, past the side at 2, so
    // it stays at 0.98; a peg at 0.93 pulls inwards and is followed.
    for (const auto& [peg, expected] : {std::pair(clear + 0.05f, clear), std::pair(clear - 0.05f, clear - 0.05f)}) {
        open({.objects = {{Wall, {0, -2}}, {Peg, {peg, 2}}}});
        // The numbers above rest on this width, so it is checked before the drag.
        ASSERT_NEAR(wallSize(*editor().placables[0]).x, 2 * wallHalf, 0.05f);
        // The tool stays on from one level to the next, so it is tapped the first time round and a
        // second tap would turn it off.
        if (!std::exchange(snapOn, true)) tap("snapToolXButton");
        drag(at({0, -2}), at({clear, 0}), 0.4f);
        EXPECT_NEAR(saved().objects[0].position.x, expected, pixel) << peg;
        leave();
    }
}

TEST_F(Editing, HandlesThatABarWouldCoverStandOnTheOtherSide) {
    const auto expectInReach = [this](Vec2 place) {
        open({.exit = {.side = ExitSide::Right}, .objects = {{Wall, place}}});
        tap(at(place));
        Refs<Object> knobs;
        // The dial has knobs on more than one side, and those that are not live are left out,
        // since nobody can reach them.
        for (const Ref<Object>& part : editor().rotatorObject->children()) {
            if (part->name == "dialKnob" && part->isLive()) knobs.push_back(part);
        }
        EXPECT_GE(knobs.size(), 1U) << place.y;
        knobs.insert(knobs.end(), {editor().xScalerHandle, editor().yScalerHandle});
        for (const Ref<Object>& knob : knobs) {
            // Clear of the bars above and below the field, in pixels from the top.
            const Vec2 shown = onScreen(knob->position());
            EXPECT_GT(shown.y, 110) << knob->name << " of " << place.y;
            EXPECT_LT(shown.y, 845) << knob->name << " of " << place.y;
        }
    };
    // Near the top of the field and then near the bottom, where the upper or the lower bar would
    // lie over handles on the usual side.
    expectInReach({0, 3.8f});
    expectInReach({0.3f, -3.8f});

    // A knob on the far side stretches as the one on the near side does.
    stretch(editor().yScalerHandle, 1.5f);
    EXPECT_NEAR(editor().placables[0]->totalChangeY, 1.5f, 0.03f);
}

TEST_F(Editing, TheDialCountsWholeTurnsAndSnaps) {
    newLevel();
    add(Wall);
    // The dial snaps -538 to -540, one and a half turns. The image for whole turns shows the one,
    // and the other is filled by half.
    turn(-538);
    EXPECT_EQ(editor().selectedPlacable->totalRot, -540);
    EXPECT_NEAR(editor().rotator->rotationImageWhole->color.a, 0.2f, 1e-5f);
    EXPECT_EQ(editor().rotator->rotationImage->fillAmount, 0.5f);
}

TEST_F(Editing, SnapToolsLineUpOnTheirOwnAxisAlsoWhenZoomed) {
    open({.objects = {{Peg, {1, 2}}, {Peg, {-1, -1}}}, .zoomIndex = 26});
    tap("snapToolXButton");
    // Let go 0.05 off in both directions. The x becomes exactly that of the other peg, while y
    // stays at 0.05, as its own tool is off.
    drag(at({-1, -1}), at({0.95f, 0.05f}), 0.4f);
    EXPECT_EQ(editor().placables[1]->object()->localPosition().x, editor().placables[0]->object()->localPosition().x);
    EXPECT_NEAR(editor().placables[1]->object()->localPosition().y, 0.05f, pixel);
}

TEST_F(Editing, EachOpeningOfTheCatalogShowsTheNextOrnamentAndAPlacedBallWearsIt) {
    newLevel();
    const auto shown = [] {
        return std::pair(editor().swingingPlacableCreative.as<placableHangingBall>()->ornamentIndex,
                         editor().physicsPlacableCreative.as<placablePhysicsBall>()->ornamentIndex);
    };
    // Each opening moves on by one and wraps from 4 to 0. The second tap closes the catalog, so
    // that the next round opens it again.
    for (const int ornament : {1, 2, 3, 4, 0}) {
        tap("catalogButton");
        EXPECT_EQ(shown(), std::pair(ornament, ornament));
        tap("catalogButton");
    }
    add(SwingingBall);
    // Placing the ball goes through the catalog once more, which moves the ornament from 0 to 1,
    // and this is the one that the ball is saved with.
    EXPECT_EQ(shown(), std::pair(1, 1));
    EXPECT_EQ(saved().objects.at(0).detail, 1);
}

TEST_F(Editing, SingleButtonsComeOnceAndAPieceBringsItsOwn) {
    newLevel();
    add(ActivationPiece);
    EXPECT_EQ(kindsOf(saved()), (std::vector{ActivationButton, ActivationPiece}));
    add(ActivationButton);
    until("There can be only one activation button");
    tapWhenShown("ok");
    undo();
    // One undo removes the piece together with the button it brought. The refused second button
    // has left no change of its own.
    EXPECT_TRUE(saved().objects.empty());
}

TEST_F(Editing, CopiesAreSavedInPairOrderAndBelongOnlyToTheirOwnButton) {
    open({.objects = {{ActivationButton, {1, -1}}, {Portal, {0, 1}, 0, {1.5f, 1}}, {SecondPortal, {0, 3}}}});
    tap(at({0, 3}));
    // The tap is on the second portal, yet both of the pair are copied and saved with the first
    // before the second.
    tap("copyButton");
    // Deleting the button takes away what belongs to it. Copied portals that were wrongly tied to
    // it would vanish too.
    dragInLevel({1, -1}, outsideField);
    ASSERT_EQ(kindsOf(saved()), (std::vector{Portal, SecondPortal, Portal, SecondPortal}));
    EXPECT_NEAR(saved().objects[2].scale.x, 1.5f, 0.01f);
}

TEST_F(Editing, ACopyLiesOnItsOriginalSelectedAndSaysSoAndJoinsItsGroup) {
    open({.objects = {{.kind = Group, .position = {1, 1}, .motion = Motion{}, .links = {1}}, {Peg, {-1, 1}}}});
    // The peg's own position is relative to its group, so the tap goes by where it is in the
    // world.
    tap(onScreen(editor().placables[1]->object()->position()));
    tap("copyButton");
    EXPECT_TRUE(sees("Copied on top: drag it aside"));
    EXPECT_EQ(editor().selectedPlacable, editor().placables[2]);
    EXPECT_EQ(saved().objects[0].links, (std::vector{1, 2}));
    // The same place relative to the group as the original, which holds if the copy has joined
    // that group.
    expectNear(saved().objects[2].position, {-1, 1});
}

TEST_F(Editing, TheNoticeCountsTheCopiesOnTopAndTheWeightWarnsOnceAtEachMark) {
    open({.objects = {{Peg, {-1, 0}}, {Peg, {1, 0}}}});
    // Each peg weighs 1, so a small budget brings both marks within a few taps.
    editor().obstaclesLimit = 8;
    const auto warnedAfterAPause = [this] {
        wait(1);
        const bool warned = editor().performancePopUp->isActive();
        // Closed at once, so that the next call sees a new warning and not this one.
        if (warned) tapWhenShown("closePerformanceWarningButton");
        return warned;
    };
    tap(at({-1, 0}));
    tap("copyButton");
    EXPECT_TRUE(sees("Copied on top: drag it aside"));
    tap("copyButton");
    tap("copyButton");
    EXPECT_TRUE(sees("3 copies on top: drag them aside"));
    tap(at({1, 0}));
    tap("copyButton");
    EXPECT_TRUE(sees("4 copies on top: drag them aside"));
    // Moved aside, this copy no longer counts: three are left on top, and the copy made next
    // brings the notice to four again, with seven pegs in all.
    dragInLevel({1, 0}, {1, 2});
    tap(at({-1, 0}));
    tap("copyButton");
    EXPECT_TRUE(sees("4 copies on top: drag them aside"));
    EXPECT_FALSE(warnedAfterAPause());

    // Seven weigh 7 of 8: the eighth comes near the budget, the ninth passes it. Quick taps all copy, and the
    // warning waits for them to end.
    tap("copyButton");
    tap("copyButton");
    EXPECT_FALSE(editor().performancePopUp->isActive());
    EXPECT_EQ(editor().performanceRating, 9);
    EXPECT_TRUE(warnedAfterAPause());
    tap("copyButton");
    EXPECT_FALSE(warnedAfterAPause());
    // Back from ten pegs to seven, below both marks. Crossing the first again must warn again.
    for (int i = 0; i < 3; ++i) undo();
    tap(at({-1, 0}));
    tap("copyButton");
    EXPECT_TRUE(warnedAfterAPause());
}

TEST_F(Editing, LinkLinesAreDrawnBehindTheLevelAndShowInPlayWhatAButtonDrives) {
    const Motion path{.keyframes = {{{1, 2}}, {{1, 1}}}};
    const LevelDescription level{.objects = {{.kind = PressButton, .position = {-1, -1}, .links = {1}},
                                             {.kind = Peg, .position = {1, 2}, .motion = path},
                                             {.kind = Group, .position = {-1, 1}, .motion = Motion{}, .links = {3}},
                                             {Peg, {-1.5f, 1.5f}}}};
    const auto drawn = [] {
        Refs<connectionLine> lines = scene().root()->allBelow<connectionLine>();
        // Lines that are not running are left out, so the count is of those drawn.
        std::erase_if(lines, [](const auto& line) { return !line->isRunning(); });
        return lines;
    };
    const auto memberLines = [] {
        std::size_t shown = 0;
        for (const Ref<placableParent>& group : scene().root()->allBelow<placableParent>()) {
            // A group need not have such a line, hence the check before its state is read.
            const Ref<Object> line = group->object()->find("memberLine");
            shown += line && line->isLive() ? 1 : 0;
        }
        return shown;
    };
    open(level);
    frames();
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_EQ(memberLines(), 1u);
    // Both legs are set one unit back in z, so that the objects are drawn over them.
    for (const Ref<Object>& leg : {drawn()[0]->xLine, drawn()[0]->yLine}) EXPECT_EQ(leg->localPosition().z, 1);

    // In play the button's line leads to the peg it drives; the group and its member lines are not seen.
    const auto expectPlayLines = [&] {
        ASSERT_EQ(drawn().size(), 1u);
        EXPECT_TRUE(drawn()[0]->movementBehaviourV2) << "the line leads to the peg on its path";
        EXPECT_EQ(memberLines(), 0u);
    };
    tap("testPlay");
    frames();
    expectPlayLines();

    // The same level again, now started from the list of saved codes instead of the editor's own
    // test.
    boot([&] { SaveSystem::SaveCodes({{*levelcode::encode(level), "Linked"}}); });
    tapWhenShown("editor");
    tapWhenShown("playCodes");
    tapWhenShown("playLevel");
    until("Linked");
    expectPlayLines();
}

TEST_F(Editing, TheLinkPanelMarksWhatIsLinked) {
    const Motion path{.keyframes = {{{1, 2}}, {{1, 1}}}};
    open({.objects = {{.kind = PressButton, .position = {-1, -1}, .links = {1}},
                      {.kind = Peg, .position = {1, 2}, .motion = path},
                      {.kind = Peg, .position = {-1, 2}, .motion = path}}});
    tap(at({-1, -1}));
    tap("connectButton");
    const auto colourAt = [](Vec2 place) {
        for (const Ref<connectPoint>& handle : scene().root()->allBelow<connectPoint>()) {
            // Handles are told apart by the place of the object they stand for. Where none is
            // found, the default colour is returned.
            if (glm::distance(editor().levelPosition(*handle->placableObject->object()), place) < pixel) {
                return handle->image->color;
            }
        }
        return Color();
    };
    const Color linked = colourAt({1, 2});
    EXPECT_NE(linked, colourAt({-1, 2}));
    tap(at({-1, 2}));
    // A tap on an empty spot must not undo the link just made; the new link wears the same colour
    // as the old one.
    tap(at({0, -3.5f}));
    EXPECT_EQ(colourAt({-1, 2}), linked);
}

TEST_F(Editing, ADroppedGroupIsKeptWholeOrDeletedWithAllItCarries) {
    const Motion path{.keyframes = {{{1, -2}}, {{1, -1}}}};
    // Groups within groups: the first carries the second, which carries the peg at index 2. The
    // last peg is carried by none of them and just names the first group as its partner.
    open({.objects = {{.kind = Group, .position = {1, 1}, .motion = path, .links = {1}},
                      {.kind = Group, .position = {-2, 0}, .motion = Motion{}, .links = {2}},
                      {Peg, {0, 2}},
                      {.kind = Peg, .position = {1, -2}, .motion = path, .partner = 0}}});
    dragInLevel({1, 1}, outsideField);
    tapWhenShown("closeParentDeleteButton");
    // The answer that keeps the group puts it back where it was, not where it was dropped.
    expectNear(saved().objects[0].position, {1, 1});
    EXPECT_EQ(saved().objects[3].partner, 0);

    dragInLevel({1, 1}, outsideField);
    tapWhenShown("deleteParentButton");
    ASSERT_EQ(kindsOf(saved()), std::vector{Peg});
    // The partner's index would now point at something else or nothing, so it is cleared with the
    // group.
    EXPECT_FALSE(saved().objects[0].partner);
    undo();
    // Both groups and both pegs are back with the one undo.
    EXPECT_EQ(editor().performanceRating, 4);
}

TEST_F(Editing, CraftedLinksAreSkipped) {
    open({.objects = {{ActivationPiece},
                      {.kind = Group, .motion = Motion{}, .links = {1, 2}},
                      {.kind = Group, .motion = Motion{}, .links = {1}}}});
    // The first group names itself and the second, and the second names the first. The link to
    // itself and the one that would close a circle are dropped, which leaves just the second
    // inside the first.
    EXPECT_EQ(saved().objects[1].links, std::vector{2});
    EXPECT_TRUE(saved().objects[2].links.empty());
}

TEST_F(Editing, TurningAnObjectDoesNotOfferItsEarlierMoveAgain) {
    open({.objects = {{.kind = Wall, .motion = Motion{.keyframes = {{{0, 0}}, {{0, 2}}}}}}});
    dragInLevel({0, 0}, {0, -1});
    tapWhenShown("moveStartButton");
    expectNear(saved().objects[0].motion->keyframes[0].position, {0, -1});
    turn(60);
    until("Turn what?");
    // The question about the earlier move must not come up beside the one about the turn.
    EXPECT_FALSE(editor().moveOptionsPanel->isActive());
}

TEST_F(Editing, AnObjectOnAPointPathJumpsBack) {
    open({.objects = {{.kind = Wall, .position = {0, 1}, .pointPath = PointPath{{{0, 1}, {0, 3}}}}}});
    const std::string code = row().codeText;
    dragInLevel({0, 1}, {1, -1});
    until("It follows a path");
    // The drag is refused as a whole: the explanation is shown, and nothing about the wall has
    // been saved.
    EXPECT_EQ(row().codeText, code);
}

TEST_F(Editing, TheSliderColoursAKeyAndItsDoorAlike) {
    open({.objects = {{Key, {1, 1}}, {Door, {0, 3}}}});
    tap(at({1, 1}));
    tap("mainSlider");
    EXPECT_NEAR(*saved().objects[0].detail, 31, 1);
    // One tap on the key's slider has to reach both, so the pair keeps matching.
    EXPECT_EQ(saved().objects[0].detail, saved().objects[1].detail);
}

TEST_F(Editing, BounceEditsAreSavedCappedAndUndoneByTheRun) {
    newLevel();
    for (int i = 0; i < 3; ++i) tap("moreBounces");
    tap("bounceCountButton");
    type("5000");
    tapWhenShown("closeBouncePopUpBtn");
    tap("moreBounces");
    // The typed 5000 is cut to the largest count, and the click after it cannot go beyond.
    EXPECT_EQ(saved().bounces, 3843);
    undo();
    // One undo passes over the typed number and the click that changed nothing. The next takes
    // back the three clicks together, as one run.
    EXPECT_EQ(saved().bounces, 3);
    undo();
    EXPECT_EQ(saved().bounces, 0);
}

TEST_F(Editing, BounceClicksBeforeAPlacementAreUndoneFirst) {
    newLevel();
    tap("moreBounces");
    tap("moreBounces");
    add(Wall);
    undo();
    // The clicks are undone before the wall, although the wall came after them.
    EXPECT_EQ(saved().bounces, 0);
    EXPECT_EQ(kindsOf(saved()), std::vector{Wall});
    undo();
    EXPECT_TRUE(saved().objects.empty());

    open({.objects = {{PressButton, {-1, 1}}, {Peg, {1, 1}}}});
    tap("moreBounces");
    deselect();
    tap(at({-1, 1}));
    tap("connectButton");
    tap(at({1, 1}));
    tap("backFromConnectButton");
    undo();
    EXPECT_EQ(saved().bounces, 0);
    // The same order with a link: the first undo clears the bounces and leaves the link, the
    // second takes the link.
    EXPECT_EQ(saved().objects.front().links.size(), 1u);
    undo();
    EXPECT_TRUE(saved().objects.front().links.empty());
}

TEST_F(Editing, ANewLevelKeepsNothingOfTheLastOne) {
    open({.bounces = 4, .ballHolder = {{1, 1}, 1.5f}, .frame = {{-2, -2}, {2, -2}, {2, 2}}, .zoomIndex = 25});
    tap("frameEditorBtn");
    // Leaves a point to be redone, which must not find its way into the next level.
    tap("frameUndo");
    tap("frameDone");
    leave();
    tap("newLevel");
    tap("frameEditorBtn");
    tap("frameRedo");
    tap("frameDone");
    // The new level encodes exactly as an empty one with the exit at the right, so bounces, ball
    // holder, frame and zoom are all back to their defaults.
    EXPECT_EQ(row().codeText, *levelcode::encode({.exit = {.side = ExitSide::Right}}));
    EXPECT_TRUE(editor().points.empty());
    EXPECT_EQ(editor().creativeLevel->localScale().x, 1);
}

TEST_F(Editing, TheRedWallFollowsTheTouchAndFitsItsSide) {
    using enum ExitSide;
    const auto wall = [](ExitSide side) { return editor().Walls[static_cast<int>(side)]; };
    open({.exit = {.side = Left, .halfLength = 2.5f}});
    tap(at({1, 4}));
    EXPECT_EQ(saved().exit.side, Top);
    // The top side reaches 2 to either side of its middle, too little for a half length of 2.5, so
    // the exit is shortened to 1.9. The undo has to bring back the old length as well as the old
    // side.
    EXPECT_NEAR(saved().exit.halfLength, 1.9f, 0.01f);
    EXPECT_THAT(wall(Left), isNear(classicSide(Left))) << "whole again once the red wall has left it";
    undo();
    EXPECT_NEAR(saved().exit.halfLength, 2.5f, 0.01f);
    EXPECT_THAT(wall(Top), isNear(classicSide(Top)));
}

TEST_F(Editing, OneUndoTakesBackAStretchOfTheRedWallWithWhereItHadToGo) {
    open({.exit = {.side = ExitSide::Top, .position = 0.8f}});
    const ExitDescription before = saved().exit;
    tap(at({0.8f, 4}));
    stretch(editor().xScalerHandle, 1.5f);
    EXPECT_NEAR(saved().exit.halfLength, 1.5f, 0.03f);
    // Centred at 0.8, a half length of 1.5 would end at 2.3, beyond the side's end at 2, so the
    // exit also has to slide. The stretch and the slide are one change.
    EXPECT_LT(saved().exit.position + saved().exit.halfLength, 2.01f);
    undo();
    EXPECT_NEAR(saved().exit.position, before.position, 0.01f);
    EXPECT_NEAR(saved().exit.halfLength, before.halfLength, 0.01f);
    EXPECT_TRUE(editor().changes.empty());
}

TEST_F(Editing, AFrameIsTappedOutSolvedAndReopened) {
    open(easyLevel());
    const std::vector<Vec2> corners{{-2, -3.5f}, {2, -3.5f}, {1.5f, 3}, {-1.5f, 3}, {-2, -3.5f}};
    tap("frameEditorBtn");
    for (const Vec2 corner : corners) tap(at(corner + Vec2(0.1f, -0.1f)));
    tap("frameDone");
    EXPECT_EQ(saved().exit.segment, 0);
    // The exit starts on the bottom segment, 0, and is dragged to the top one, 2, between {1.5, 3}
    // and {-1.5, 3}.
    dragInLevel({0, -3.5f}, {0, 3});
    EXPECT_EQ(saved().exit.segment, 2);

    solveOnTest();
    tapWhenShown("keepEditing");
    reopen();
    ASSERT_EQ(editor().points.size(), corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) expectNear(editor().points[i].position, corners[i]);
    EXPECT_TRUE(row().solved);
    // The side is saved with the solution, and the mark of being solved has survived the
    // reopening.
    EXPECT_EQ(saved().customExitSide, ExitSide::Top);
}

TEST_F(Editing, LineBreaksAreUndoneWithTheirPointAndAnEmptiedFrameIsSaved) {
    newLevel();
    tap("frameEditorBtn");
    for (const Vec2 point : {Vec2(-1, 0), Vec2(1, 0)}) tap(at(point));
    tap("newLine");
    // The last of these taps lies outside the field and adds no point, so four points stand.
    for (const Vec2 point : {Vec2(-1, 2), Vec2(1, 2), Vec2(2.4f, 0)}) tap(at(point));
    for (int i = 0; i < 3; ++i) tap("frameUndo");
    // Three undos leave the first point, and the break goes with the point behind it.
    EXPECT_EQ(editor().points.size(), 1u);
    for (int i = 0; i < 3; ++i) tap("frameRedo");
    tap("frameDone");
    // Four points and the break between them. The break also keeps the walls at two instead of
    // three.
    EXPECT_EQ(saved().frame.size(), 5u);
    EXPECT_EQ(editor().prefabWalls.size(), 2u);

    tap("frameEditorBtn");
    for (int i = 0; i < 3; ++i) tap("frameUndo");
    tap("frameDone");
    // One point draws no wall, so the level falls back to the plain frame and its exit to the
    // right side.
    EXPECT_FALSE(saved().hasCustomFrame());
    EXPECT_EQ(saved().exit.side, ExitSide::Right);
}

TEST_F(Editing, TapsSnapToTheGridAndToTheMarkersOfThePointsThatAreThere) {
    newLevel();
    tap("frameEditorBtn");
    tap(at({0.6f, -1.3f}));
    EXPECT_EQ(editor().points.back().position, Vec2(0.5f, -1.5f));
    tap(at({2.1f, 0}));
    EXPECT_EQ(editor().points.back().position, Vec2(2, 0));

    tap("snapping");
    tap(at({0.3f, 1.2f}));
    // Read back instead of taken as {0.3, 1.2}, because a tap lands on whole pixels.
    const Vec2 offGrid = editor().points.back().position;
    tap("snapping");
    // The mirror images snap too, also while they are not shown.
    tap(at({-0.35f, 2.1f}));
    // The x goes to the mirror image of the free point, near -0.3, and the y to the grid line at
    // 2. Each axis picks its own nearest mark.
    EXPECT_EQ(editor().points.back().position, Vec2(-offGrid.x, 2));
    tap(at({0.45f, -1.15f}));
    EXPECT_EQ(editor().points.back().position, Vec2(0.5f, -offGrid.y));

    for (int i = 0; i < 3; ++i) tap("frameUndo");
    tap(at({-0.35f, 2.1f}));
    // The free point has been undone and its mirror images with it, so the same tap now goes to
    // the grid at -0.5.
    EXPECT_EQ(editor().points.back().position, Vec2(-0.5f, 2));
}

TEST_F(Editing, EachTapAddsToTheOutlineAndUndoTakesAwayWhatItAdded) {
    newLevel();
    tap("frameEditorBtn");
    const LevelFrame frame = editor().editorFrame();
    const auto expectOutline = [&](int segments, int corners, int markers) {
        EXPECT_EQ(frame.prefabWallsHolder->childCount(), segments);
        EXPECT_EQ(frame.trianglesHolder->childCount(), corners);
        EXPECT_EQ(editor().helperPointsHolder->childCount(), markers);
        // Besides the grid's own points, each marker adds three to snap to.
        EXPECT_EQ(editor().helperPoints.size(), editor().gridHelperPoints.size() + 3 * markers);
    };
    // A closed square: three joints and the corner where it closes.
    for (const Vec2 corner : {Vec2(-1, -3), Vec2(1, -3), Vec2(1, 3), Vec2(-1, 3), Vec2(-1, -3)}) tap(at(corner));
    expectOutline(4, 4, 5);
    tap("frameUndo");
    // The closing segment takes two corners with it: its joint with the segment before and the one
    // at the start.
    expectOutline(3, 2, 4);
    tap("frameRedo");
    expectOutline(4, 4, 5);

    // No joint across a break.
    tap("newLine");
    tap(at({0, 0}));
    tap(at({0, 1}));
    // The new line adds a segment and two markers, but no corner.
    expectOutline(5, 4, 7);
    for (int i = 0; i < 3; ++i) tap("frameUndo");
    expectOutline(3, 2, 4);
    // The last point left must wear the colour that marks the newest one.
    EXPECT_EQ(editor().helperPointsHolder->children().back()->get<Sprite>()->color, editor().lastPointColor);

    tap("frameDone");
    reopen();
    tap("frameEditorBtn");
    // Built from the saved code, the outline must have the same parts as the one that was tapped.
    expectOutline(3, 2, 4);
}

TEST_F(Editing, OneUndoTakesBackAVisitToTheFrameEditorWithTheRedWallAndTheBallHolder) {
    open({.exit = {.position = 0.5f, .halfLength = 0.6f, .segment = 1},
          .ballHolder = {{1, 1}},
          .frame = {{-2, -4}, {2, -4}, {2, 4}, {-2, 4}}});
    const std::string code = row().codeText;
    tap("frameEditorBtn");
    // Three of four points go, and the one that is left makes no frame.
    for (int i = 0; i < 3; ++i) tap("frameUndo");
    tap("frameDone");
    EXPECT_FALSE(saved().hasCustomFrame());
    // The plain frame: only the right side is cut, for the red wall.
    for (const ExitSide side : {ExitSide::Left, ExitSide::Bottom, ExitSide::Top}) {
        EXPECT_THAT(editor().Walls[static_cast<int>(side)], isNear(classicSide(side)));
    }
    undo();
    // The visit counts as one change, so a single undo restores the points, the exit on its
    // segment and the ball holder.
    EXPECT_EQ(row().codeText, code);
}

TEST_F(Editing, AnOutlineThatShuttlesBetweenTwoPointsOpens) {
    std::vector<Vec2> shuttle;
    // The longest such outline, going to and fro between {0, 0} and {1, 0}. Its segments all lie
    // on each other, and the corners made for them must stay within mostCorners.
    for (int i = 0; i < levelcode::stepCount - 1; ++i) shuttle.emplace_back(i % 2, 0);
    open({.frame = shuttle});
    EXPECT_EQ(editor().points.size(), shuttle.size());
    EXPECT_LE(editor().trianglesHolder->childCount(), mostCorners);
}

TEST_F(Editing, OnlyTheSideUnderTheRedWallIsCutThroughFrameVisitsAndTheirUndo) {
    open({.exit = {.side = ExitSide::Top, .position = 0.5f}});
    expectSidesAroundTheRedWall();
    tap("frameEditorBtn");
    for (const Vec2 corner : {Vec2(-1, -3), Vec2(1, -3), Vec2(1, 3)}) tap(at(corner));
    tap("frameDone");
    undo();
    EXPECT_EQ(saved().exit.side, ExitSide::Top);
    expectSidesAroundTheRedWall();
    // The tap calls the exit to the left side: the top must become whole and the left be cut.
    tap(at({-2, 1}));
    expectSidesAroundTheRedWall();

    // A point taken back again still makes a change: the plain frame.
    tap("frameEditorBtn");
    tap(at({0, 0}));
    tap("frameUndo");
    tap("frameDone");
    // Leaving with the plain frame puts the exit on the right side; the undo below must return it
    // to the left, where it was before the visit.
    EXPECT_EQ(saved().exit.side, ExitSide::Right);
    expectSidesAroundTheRedWall();
    undo();
    EXPECT_EQ(saved().exit.side, ExitSide::Left);
    expectSidesAroundTheRedWall();
}

TEST_F(Editing, ACustomFrameEmptiedAndBroughtBackHidesOnlyTheSegmentUnderTheRedWall) {
    open({.exit = {.position = 0.5f, .halfLength = 0.6f, .segment = 1}, .frame = {{-2, -4}, {2, -4}, {2, 4}, {-2, 4}}});
    const auto expectHiddenSegment = [](int under) {
        for (int i = 0; i < std::ssize(editor().prefabWalls); ++i) {
            // The segment under the exit is still there and just not drawn, since the exit is
            // drawn in its place.
            EXPECT_EQ(editor().prefabWalls[i]->get<Sprite>()->isEnabled(), i != under) << i;
        }
        EXPECT_TRUE(editor().helperWallsL->isActive());
    };
    tap("frameEditorBtn");
    for (int i = 0; i < 4; ++i) tap("frameUndo");
    tap("frameDone");
    // With the frame emptied the classic sides take over, cut around the exit as in a level that
    // never had a frame.
    expectSidesAroundTheRedWall();
    undo();
    EXPECT_EQ(saved().exit.segment, 1);
    expectHiddenSegment(1);

    dragInLevel({2, 0}, {0, 4});
    EXPECT_EQ(saved().exit.segment, 2);
    expectHiddenSegment(2);
    undo();
    expectHiddenSegment(1);
    tap("frameEditorBtn");
    // An extra point lengthens the outline but leaves the exit's segment where it was, so the same
    // one stays hidden, before and after the undo.
    tap(at({0, 0}));
    tap("frameDone");
    expectHiddenSegment(1);
    undo();
    expectHiddenSegment(1);
}

} // namespace
} // namespace pinvale::test
