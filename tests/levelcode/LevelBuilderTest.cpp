/*
 * Builds levels from descriptions and checks the walls and objects that come out, with no level
 * code in between. Each test fills the fixture's build result, then reaches an object by its index
 * in the description and looks at the component that should carry the setting. The frame belongs
 * to the creator and outlives a build, so a test that builds twice also shows whether the second
 * level is free of the first one's walls.
 */
#include "levelcode/LevelBuilder.h"

#include <gmock/gmock.h>

#include "editor/PlacableDoor.h"
#include "editor/placableActionButton.h"
#include "editor/placableLeverage.h"
#include "levelcode/LevelTest.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/RotatingObstacle.h"
#include "play/obstacles/TereportObstacle.h"
#include "play/obstacles/actiavationButton.h"
#include "play/obstacles/ballStop.h"
#include "play/obstacles/deactivationButton.h"
#include "play/obstacles/key.h"
#include "play/obstacles/movementBehaviour.h"
#include "play/obstacles/switchingObject.h"

namespace pinvale {
namespace {

using enum ObjectKind;
using test::isNear;

class LevelBuilderTest : public test::LevelTest {
protected:
    /// Builds the description as it stands, without the steps of a code.
    void build(const LevelDescription& level) {
        // Each call overwrites the result, so the indices that a test uses afterwards mean the
        // latest level.
        built = buildLevel(level, frame(), creator().prefabs, BuildTarget::Play);
    }
    void build(std::initializer_list<ObjectKind> kinds) {
        LevelDescription level;
        for (const ObjectKind kind : kinds) level.objects.push_back({kind});
        build(level);
    }

    LevelFrame frame() { return creator().realFrame(); }
    Ref<Object> object(int index) { return built.placables.at(index)->object(); }
    template <class T>
    Ref<T> part(int index) {
        return object(index)->getBelow<T>();
    }

    BuiltObjects built;
};

TEST_F(LevelBuilderTest, CutsTheClassicSideAroundTheExit) {
    const struct {
        ExitDescription exit;
        // A span is its middle, its turn in degrees and its half length. With the exit at -1 and
        // half length 2 on the right side, which runs from -4 to 4, the exit takes -3 to 1. That
        // leaves -4 to -3 for the side (middle -3.5, half 0.5) and 1 to 4 for the spare wall
        // (middle 2.5, half 1.5).
        WallSpan redWall, side, spare;
    } cases[] = {
        {{ExitSide::Top, 0}, {{0, 4}, 0, 1}, {{-1.5f, 4}, 0, 0.5f}, {{1.5f, 4}, 0, 0.5f}},
        {{ExitSide::Left, 3}, {{-2, 3}, 90, 1}, {{-2, -1}, 90, 3}, {{-2, 4}, 90, 0}},
        {{ExitSide::Right, -1, 2}, {{2, -1}, 270, 2}, {{2, -3.5f}, 270, 0.5f}, {{2, 2.5f}, 270, 1.5f}},
        {{ExitSide::Bottom, 1, 0.5f}, {{1, -4}, 180, 0.5f}, {{-0.75f, -4}, 180, 1.25f}, {{1.75f, -4}, 180, 0.25f}},
    };
    for (const auto& [exit, redWall, side, spare] : cases) {
        build({.exit = exit});
        EXPECT_THAT(frame().redWall, isNear(redWall));
        EXPECT_THAT(frame().walls[LevelFrame::spareWallIndex], isNear(spare));
        for (int i = 0; i < 4; ++i) {
            // Only the side that holds the exit is shortened; the other three keep their full
            // classic span.
            EXPECT_THAT(frame().walls[i], isNear(ExitSide(i) == exit.side ? side : classicSide(ExitSide(i))));
        }
    }
}

TEST_F(LevelBuilderTest, ReplacesTheSegmentUnderTheExitAndLeavesNothingOfItBehind) {
    // Segment 1 runs from (-2, 3) to (2, 3), and its walls are turned by 180 degrees, so the
    // exit's position of 0.5 counts from the middle towards -x. The exit covers -1.5 to 0.5, and
    // the two helper walls fill the rest of the segment, whose own wall is switched off.
    build({.exit = {.position = 0.5f, .halfLength = 1, .segment = 1}, .frame = {{-2, 0}, {-2, 3}, {2, 3}}});
    EXPECT_FALSE(frame().classicWallsHolder->isActive());
    EXPECT_TRUE(frame().prefabWalls.at(0)->isActive());
    EXPECT_FALSE(frame().prefabWalls.at(1)->isActive());
    EXPECT_THAT(frame().redWall, isNear({{-0.5f, 3}, 180, 1}));
    EXPECT_THAT(frame().helperWallL, isNear({{1.25f, 3}, 180, 0.75f}));
    EXPECT_THAT(frame().helperWallR, isNear({{-1.75f, 3}, 180, 0.25f}));
    EXPECT_EQ(frame().trianglesHolder->childCount(), 1);

    // A plain level after a framed one must bring the classic walls back and clear the frame's
    // walls and corners.
    build(LevelDescription{});
    EXPECT_TRUE(frame().classicWallsHolder->isActive());
    EXPECT_FALSE(frame().helperWallL->isActive() || frame().helperWallR->isActive());
    EXPECT_EQ(frame().prefabWallsHolder->childCount() + frame().trianglesHolder->childCount(), 0);
}

TEST_F(LevelBuilderTest, ALevelZoomsAsAWhole) {
    build({.objects = {{Wall, {1, 2}}}, .zoomIndex = 28});
    // Zoom step 28 shrinks by 1.05 twice, about 0.907, so the wall at height 2 lands near 1.81.
    // The red wall and the ball's holder must shrink by the same factor, or the level would play
    // differently.
    const float scale = 1 / 1.05f / 1.05f;
    EXPECT_NEAR(object(0)->position().y, 2 * scale, 1e-5);
    EXPECT_NEAR(frame().redWall->position().y, 4 * scale, 1e-5);
    EXPECT_NEAR(frame().ballHolder->position().y, -3 * scale, 1e-5);
}

TEST_F(LevelBuilderTest, PairsPortalsAndSwitchingWallsAcrossOtherRecords) {
    build({.objects = {{.kind = Portal, .scale = {2, 1}},
                       {SwitchingWall},
                       {TwinPortal},
                       {SecondPortal},
                       {SwitchingGhost},
                       {Portal}}});
    // The first portal pairs with the SecondPortal three records later and hands it its scale. A
    // TwinPortal brings its partner within itself and takes no part in this pairing, and the last
    // portal finds no second one, so it stays alone.
    EXPECT_EQ(part<TereportObstacle>(0)->otherTeleport, part<TereportObstacle>(3));
    EXPECT_EQ(part<TereportObstacle>(3)->otherTeleport, part<TereportObstacle>(0));
    EXPECT_FLOAT_EQ(object(3)->localScale().x, 2 * object(5)->localScale().x);
    EXPECT_TRUE(part<TereportObstacle>(2)->otherTeleport->object()->isWithin(object(2)));
    EXPECT_FALSE(part<TereportObstacle>(5)->otherTeleport);
    EXPECT_EQ(part<switchingObject>(1)->otherObj, part<switchingObject>(4));
    EXPECT_EQ(part<switchingObject>(4)->otherObj, part<switchingObject>(1));
}

TEST_F(LevelBuilderTest, KeysAndButtonsTakeWhatFollowsThem) {
    // A key takes the first door after it: the one at 3, past the wall, and neither the door
    // before it nor the one at 4.
    build({Door, Key, Wall, Door, Door, Key});
    EXPECT_EQ(part<key>(1)->laser, part<PlacableDoor>(3)->mainHandle->child(0));
    EXPECT_FALSE(part<key>(5)->laser);

    // A button collects all later pieces of its own kind, 2 and 5 here, and a button of the other
    // kind in between does not end its reach.
    build({ActivationPiece, ActivationButton, ActivationPiece, DeactivationButton, DeactivationPiece, ActivationPiece});
    EXPECT_THAT(part<actiavationButton>(1)->colliders, testing::ElementsAre(part<Collider>(2), part<Collider>(5)));
    EXPECT_THAT(part<deactivationButton>(3)->sprites, testing::ElementsAre(part<Sprite>(4)));
}

TEST_F(LevelBuilderTest, GivesEachKindItsOwnSetting) {
    build({.objects = {{.kind = Lever, .detail = 0},
                       {.kind = Lever, .detail = 61},
                       {.kind = Door, .detail = 0},
                       {.kind = StopSpot, .scale = {2, 1}},
                       {.kind = PressButton, .detail = 10}}});
    // Details 0 and 61 are the ends of what one digit of a code can hold, so the two levers show
    // both ends of the range.
    EXPECT_FLOAT_EQ(part<placableLeverage>(0)->screw->worldScale().y, 0.1f);
    EXPECT_FLOAT_EQ(part<Body>(0)->settings().mass, 2);
    EXPECT_FLOAT_EQ(part<Body>(1)->settings().mass, 50);
    EXPECT_FLOAT_EQ(part<Body>(1)->settings().angularDamping, 5);
    EXPECT_EQ(part<PlacableDoor>(2)->huedSprites.at(0)->color.withAlpha(1), (Color{1, 0, 0}));
    EXPECT_FLOAT_EQ(part<ballStop>(3)->tolerance, 1.2f);
    EXPECT_EQ(part<placableActionButton>(4)->connectionStyle, 0);
}

TEST_F(LevelBuilderTest, OnlyWhatMovesGetsAPath) {
    build({.objects = {{.motion = Motion{}},
                       {.motion = Motion{.spin = 0.1f, .spinDirection = 1}},
                       {.kind = SwingingBall, .motion = Motion{.keyframes = {{}, {}}, .speedRatio = -4}, .partner = 1},
                       {.pointPath = PointPath{{{0, 0}, {1, 1}}}}}});
    ASSERT_THAT(built.movementBehavioursV2,
                testing::ElementsAre(part<MovementBehaviourV2>(1), part<MovementBehaviourV2>(2)));
    EXPECT_EQ(built.movementBehavioursV2[0]->constantRotation, -90);
    // A negative speed ratio means a fraction, so -4 becomes 1/4. The behaviour names its partner
    // by index plus one, hence 2 for partner 1.
    EXPECT_EQ(built.movementBehavioursV2[1]->synchRatio_, 0.25f);
    EXPECT_EQ(built.movementBehavioursV2[1]->synchronizedObjectID, 2);
    EXPECT_TRUE(built.movementBehavioursV2[1]->freezeScale);
    EXPECT_THAT(built.movementBehaviours, testing::ElementsAre(part<movementBehaviour>(3)));

    // Version 1 reads spin from a curve that stands still at 0.5, so the first object gets no
    // path. At 0.22 the curve gives -377, and the behaviour holds it with the sign turned.
    build({.objects = {{.motion = Motion{.spin = 0.5f}}, {.motion = Motion{.spin = 0.22f}}}, .version = 1});
    ASSERT_EQ(built.movementBehavioursV2.size(), 1);
    EXPECT_EQ(built.movementBehavioursV2[0]->constantRotation, 377);
}

TEST_F(LevelBuilderTest, ThreeKindsSpinOnlyInTheOldestCodes) {
    for (const int version : {-1, 0, 1, 3}) {
        build({.objects = {{Paddle}, {Cross}, {Triangle}}, .version = version});
        // The component is present in newer versions too, but disabled.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(part<RotatingObstacle>(i)->isEnabled(), version < 1) << version;
    }
}

} // namespace
} // namespace pinvale
