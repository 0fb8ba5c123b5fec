/*
 * Feeds codes to the creator and checks the scene that comes out, then writes edited levels back
 * and compares the text. A code can be built into the real level, a numbered slot, the sequence
 * level, a miniature or the editor, and the tests check that one target doesn't disturb another.
 * Descriptions become text through `encode` or `write`, the creator reads that text, and the
 * assertions look at the shared `creator()`, `sequence()` and `LevelFrame` objects. Tests of
 * writing call `edit` first, because the objects to be written are those the editor holds.
 */
#include "levelcode/levelCreator.h"

#include "content/levels/LevelRoot.h"
#include "editor/placableObject.h"
#include "levelcode/LevelBuilder.h"
#include "levelcode/LevelTest.h"
#include "levelcode/SampleLevels.h"
#include "levelformat/LevelCode.h"
#include "play/Mode2LevelMenager.h"
#include "shell/UIManager.h"
#include "userlevels/userLevel.h"

namespace pinvale {
namespace {

using enum ObjectKind;
using levelcode::encode;
using test::isNear;

class LevelCreatorTest : public test::LevelTest {
protected:
    static Mode2LevelMenager& sequence() { return *Mode2LevelMenager::instance; }
    static LevelFrame editorFrame() { return creator().editorFrame(); }

    static std::shared_ptr<userLevel> miniature() {
        return content::makeLevelSlot(scene().root(), "miniature", content::ObjectUse::Miniature);
    }

    // Opens an empty level before reading, so nothing of an earlier edit is carried into the next
    // one. A failed assertion here returns from this helper, not from the calling test, though the
    // test is still marked as failed.
    static void edit(const std::string& code) {
        creator().openNewLevel();
        ASSERT_TRUE(creator().readCodeCreative(code));
    }
};

TEST_F(LevelCreatorTest, BuildsTheRealLevelAndStartsPlayingIt) {
    const std::string raw = *levelcode::write(samples::everything());
    ASSERT_TRUE(creator().readCode(levelcode::playForm(raw)));

    // The creator was given the play form but holds the raw form after reading.
    EXPECT_EQ(creator().code, raw);
    EXPECT_FALSE(creator().errorObject->isActive());
    EXPECT_TRUE(creator().realLevel->isLive());
    EXPECT_FALSE(creator().isActive());
    // Zoom goes in steps of 1.05 around index 30. The sample's index 28 is two steps down, so a
    // bound at 4 comes to 4 / 1.1025, about 3.63; index 31 in a later test is one step up and
    // gives 1.05.
    EXPECT_FLOAT_EQ(creator().rightBound->position().y, 4 / 1.05f / 1.05f);

    const LevelsSetting& setting = *sequence().codeLevel;
    EXPECT_EQ(setting.LevelObject, creator().realLevel);
    EXPECT_EQ(setting.RequestedBounces, 70);
    // The sample has a custom frame and names Top as its `customExitSide`, and 3 is the number of
    // Top.
    EXPECT_EQ(setting.Side, 3);
    EXPECT_EQ(setting.spiderPos, Vec2(-4, -8));
    // Of the sample's two moving objects, just the Wall has keyframes. The RoundWall follows a
    // `pointPath` and isn't counted here.
    EXPECT_EQ(setting.movementBehavioursV2.size(), 1);
}

TEST_F(LevelCreatorTest, BuildsASlotWithoutTouchingTheRealLevel) {
    ASSERT_TRUE(
        creator().readCode(*encode({.bounces = 4, .exit = {ExitSide::Bottom}, .objects = {{Lever}, {Wall}}}), 2));

    const userLevel& slot = *creator().userLevels[2];
    // The sequence's code level points to the setting of the slot that was read last, not to that
    // of the real level.
    EXPECT_EQ(sequence().codeLevel, slot.levelsSetting);
    EXPECT_EQ(slot.levelsSetting->RequestedBounces, 4);
    EXPECT_EQ(slot.levelsSetting->Side, 2);
    EXPECT_EQ(slot.code, creator().code);
    EXPECT_EQ(slot.obstacleHolder->childCount(), 2);
    EXPECT_EQ(creator().performanceRatingText->text, "3");
    EXPECT_EQ(creator().realObstacleHolder->childCount(), 0);
    EXPECT_FALSE(creator().realLevel->isActive());
}

TEST_F(LevelCreatorTest, ASequenceLevelTakesItsOwnZoomAndItsCallersSide) {
    creator().code = "untouched";
    // The last argument, 1, comes back as `Side` below, while the bounces and the zoom come from
    // the code.
    ASSERT_TRUE(creator().readLevelLevelMode(0, *encode({.bounces = 2, .zoomIndex = 31}), true, 0, 1));

    EXPECT_TRUE(creator().levelModeLevel->isLive());
    EXPECT_FLOAT_EQ(creator().levelModeLevel->localScale().x, 1.05f);
    EXPECT_EQ(creator().realLevel->localScale().x, 1);
    EXPECT_EQ(sequence().codeLevelLevelMode->RequestedBounces, 2);
    EXPECT_EQ(sequence().codeLevelLevelMode->Side, 1);
    // Reading a sequence level leaves the creator's own code alone, unlike `readCode`, which
    // replaces it.
    EXPECT_EQ(creator().code, "untouched");
}

TEST_F(LevelCreatorTest, AMiniatureShowsTheStartOfALevelAndCollidesWithNothing) {
    const auto slot = miniature();
    EXPECT_EQ(creator().readCodeJustSprites(*encode(samples::everything()), *slot), 70);
    EXPECT_TRUE(slot->redWall->isActive());
    EXPECT_EQ(slot->ballHolderTransform->localScale().x, 1);
    EXPECT_THAT(slot->userlevel->allBelow<Collider>(), testing::IsEmpty());
    // The Wall's first keyframe is at (-1, 2). No place in the sample's grid has x at -1, so this
    // position can't be the object's own; it has to come from the start of the path.
    const Vec2 start = slot->obstacleHolder->child(samples::keyframed)->localPosition();
    EXPECT_LT(glm::distance(start, Vec2(-1, 2)), 0.01);

    const LevelDescription open{.objects = {{.kind = Portal, .scale = {2, 1}}, {SecondPortal}}};
    // The result is an optional number of bounces. An empty one doesn't equal 0, so this line
    // tells a level without bounces from a code that couldn't be read.
    EXPECT_EQ(creator().readCodeJustSprites(*encode(open), *slot), 0);
    // The same slot showed a red wall a moment ago, so it has to be hidden again, not just left
    // unset.
    EXPECT_FALSE(slot->redWall->isActive());
    const Refs<Object> portals = slot->obstacleHolder->children();
    // The description gives the second portal no scale. It has to take {2, 1} from the first.
    EXPECT_EQ(portals.at(1)->localScale(), portals.at(0)->localScale());
}

TEST_F(LevelCreatorTest, AWrongChecksumWarnsForAWhileButIsBuilt) {
    std::string code = *levelcode::write({.objects = {{Wall}}});
    // The checksum is the last four characters. Changing the first of them leaves the level itself
    // readable, which is why the code is still built.
    code[code.size() - 4] = 'z';
    EXPECT_TRUE(creator().readCode(code, 0));
    EXPECT_EQ(creator().userLevels[0]->obstacleHolder->childCount(), 1);
    EXPECT_TRUE(creator().errorObject->isLive());
    wait(3.1f);
    EXPECT_FALSE(creator().errorObject->isLive());
}

TEST_F(LevelCreatorTest, AnUnreadableCodeChangesNoLevel) {
    const std::string good = *levelcode::write({.objects = {{Wall}, {Peg}}});
    ASSERT_TRUE(creator().readCode(good, 1));
    const auto slot = miniature();
    // Compared after the loop, so a refused code can't leave half-built objects behind in any of
    // the four targets.
    const std::size_t objects = scene().objectCount();

    // The first code doesn't hold compressed data. The second is cut to 50 characters but given a
    // matching checksum, so it gets past that check and has to be refused while the level is being
    // read.
    for (const std::string& bad : {std::string("\u00E0notGzip"), *levelcode::withChecksum(good.substr(0, 50))}) {
        // Without this, the error left by the previous round would satisfy the check below.
        creator().errorObject->hide();
        EXPECT_FALSE(creator().readCode(bad, 1));
        EXPECT_TRUE(creator().errorObject->isActive());
        EXPECT_FALSE(creator().readCode(bad));
        EXPECT_FALSE(creator().readLevelLevelMode(0, bad, true, 0, 0));
        EXPECT_FALSE(creator().readCodeJustSprites(bad, *slot));
    }
    EXPECT_EQ(scene().objectCount(), objects);
    EXPECT_EQ(creator().userLevels[1]->code, good);
    EXPECT_FALSE(creator().realLevel->isActive() || creator().levelModeLevel->isActive());
}

TEST_F(LevelCreatorTest, AnEditedLevelIsWrittenAsItWasRead) {
    // The two levels cover a custom frame with many objects, and a classic frame with no objects
    // and its exit on the left.
    for (const LevelDescription& level : {samples::everything(), LevelDescription{.exit = {ExitSide::Left, 1.3f}}}) {
        // The first writing adds the digits that the description left to the templates.
        edit(*encode(level));
        ASSERT_TRUE(creator().writeCode());
        const std::string first = creator().code;
        EXPECT_EQ(creator().readSide(first), static_cast<int>(level.exitSide()));
        EXPECT_EQ(levelcode::parse(first)->objects.size(), level.objects.size());

        edit(first);
        ASSERT_TRUE(creator().writeCode());
        // Once a level has been written, reading and writing it again must change nothing. The
        // comparison is made on the raw forms.
        EXPECT_EQ(*levelcode::rawForm(creator().code), *levelcode::rawForm(first));
    }
}

TEST_F(LevelCreatorTest, ObjectsTakenOutAreNeitherWrittenNorLinked) {
    // The button links to indices 0, 1 and 2. After the first two objects go, one by being
    // switched off and one by being destroyed, the Ellipse moves from index 2 to 0. The button's
    // links must shrink to {0}, or they would point at the wrong objects.
    edit(*encode({.objects = {{Wall}, {Peg}, {Ellipse}, {.kind = PressButton, .links = {0, 1, 2}}}}));
    creator().placables[0]->setActive(false);
    creator().placables[1]->DestroyPlacable();
    ASSERT_TRUE(creator().writeCode());

    const LevelDescription level = *levelcode::parse(creator().code);
    ASSERT_EQ(level.objects.size(), 2);
    EXPECT_EQ(level.objects[0].kind, Ellipse);
    EXPECT_THAT(level.objects[1].links, testing::ElementsAre(0));
}

TEST_F(LevelCreatorTest, ALevelThatDoesNotFitKeepsItsCodeAndSaysSo) {
    const std::string raw = *levelcode::write({.objects = {{Wall}}});
    edit(raw);
    creator().code = raw;
    // Moves the Wall to x = 3, a place for which `writeCode` must refuse to write the level.
    creator().placables[0]->object()->setLocalPosition(Vec2(3, 0));

    EXPECT_FALSE(creator().writeCode());
    // The failed writing keeps the level of the old code, but leaves it in play form although it
    // was set in raw form.
    EXPECT_EQ(creator().code, levelcode::playForm(raw));
    EXPECT_TRUE(UIManager::instance->messageObject->isActive());
}

TEST_F(LevelCreatorTest, AKeyframeSnapshotRestoresThePathEvenAnEmptyOne) {
    edit(*encode(samples::everything()));
    placableObject& wall = *creator().placables[samples::keyframed];
    const std::string withPath = wall.writeMovementV2();
    wall.movementPointsV2.clear();
    const std::string without = wall.writeMovementV2();

    wall.readMovementV2(withPath);
    EXPECT_EQ(wall.movementPointsV2.size(), 2);
    EXPECT_EQ(wall.writeMovementV2(), withPath);
    // The wall has two points again by now, so reading the empty snapshot has to clear them.
    // Skipping an empty path would leave the old one in place.
    wall.readMovementV2(without);
    EXPECT_TRUE(wall.movementPointsV2.empty());
}

TEST_F(LevelCreatorTest, ScalingKeepsTheRedWallOnItsWall) {
    const std::vector<Vec2> shortLine = {{0.3f, 0}, {-0.3f, 0}};
    const struct {
        LevelDescription level;
        float change;
        WallSpan expected;
    } cases[] = {
        {{.exit = {ExitSide::Bottom, 0.5f}}, 3, {{0, -4}, 180, 1.9f}},
        {{.exit = {ExitSide::Left, 2}}, 3, {{-2, 0.9f}, 90, 3}},
        {{.exit = {ExitSide::Top, 0.5f}}, 0.1f, {{0.5f, 4}, 0, 0.25f}},
        {{.exit = {.position = 0.1f}, .frame = shortLine}, 3, {{0, 0}, 0, 0.2f}},
    };
    // The wall's ends keep 0.1 from the corners. At the bottom, x runs from -2 to 2, so the half
    // length stops at 1.9 and the centre slides from 0.5 to 0. On the left, half length 3 fits,
    // but the centre drops from 2 to 0.9 to keep the upper end at 3.9. At the top, shrinking stops
    // at 0.25. The custom line is 0.6 long, which leaves 0.3 - 0.1 = 0.2.
    for (const auto& [level, change, expected] : cases) {
        buildLevel(level, editorFrame(), {}, BuildTarget::Editor);
        creator().changeRedWallScaleChange(change);
        EXPECT_THAT(editorFrame().redWall, isNear(expected));
    }
    EXPECT_TRUE(editorFrame().selectedWall->isActive()) << "it can still be touched";
    EXPECT_FALSE(editorFrame().selectedWall->get<Sprite>()->isEnabled());
}

TEST_F(LevelCreatorTest, ScalingTheBallHolderKeepsTheBallsSize) {
    // Asking for 5 gives 2, and asking for 0.1 gives 0.4, the two ends of the allowed range. The
    // holder shrinks fivefold between the rounds, so the ball's own scale has to grow fivefold for
    // its world scale to stay at 0.2.
    for (const auto& [change, scale] : {std::pair(5.0f, 2.0f), std::pair(0.1f, 0.4f)}) {
        creator().changeBallHolederSizeChange(change);
        EXPECT_EQ(editorFrame().ballHolder->localScale().x, scale);
        EXPECT_FLOAT_EQ(creator().ball->worldScale().x, 0.2f);
    }
}

/// The classic sides whole but the one under the red wall, or the custom segments but the one under it.
void expectFrameAroundExit(const LevelFrame& frame, bool custom) {
    const WallSpan exit = LevelFrame::spanOf(*frame.redWall);
    EXPECT_EQ(frame.classicWallsHolder->isActive(), !custom);
    if (custom) {
        int hidden = 0;
        for (const Ref<Object>& segment : frame.prefabWalls) hidden += segment->isActive() ? 0 : 1;
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(frame.selectedWall->isActive());
        EXPECT_TRUE(frame.helperWallL->isActive());
        // A segment left over from an earlier custom frame would make the holder's count larger
        // than the list.
        EXPECT_EQ(frame.prefabWallsHolder->childCount(), static_cast<int>(frame.prefabWalls.size()));
        return;
    }
    EXPECT_FALSE(frame.helperWallL->isActive());
    EXPECT_EQ(frame.prefabWallsHolder->childCount(), 0);
    EXPECT_EQ(frame.trianglesHolder->childCount(), 0);
    const ExitSide under = sideAtAngle(exit.angle);
    // The red wall splits the classic side under it into two pieces. The side's own wall becomes
    // the near piece and the spare wall takes the far one; the other three sides keep their full
    // span.
    const auto [near, far] = cutClassicSide(exit);
    for (const ExitSide side : {ExitSide::Left, ExitSide::Right, ExitSide::Bottom, ExitSide::Top}) {
        const Ref<Object> wall = frame.walls[static_cast<int>(side)];
        EXPECT_THAT(wall, isNear(side == under ? near : classicSide(side))) << "side " << static_cast<int>(side);
    }
    EXPECT_THAT(frame.walls[LevelFrame::spareWallIndex], isNear(far));
    // The caller shrinks the laser to zero before reading, so a scale of 1 shows that building has
    // restored it.
    EXPECT_EQ(frame.laser->localScale().x, 1);
}

TEST_F(LevelCreatorTest, EachSetAndSlotKeepsNothingOfTheFrameItHeldBefore) {
    const LevelDescription custom{.bounces = 2,
                                  .exit = {.position = 0.5f, .halfLength = 0.6f, .segment = 1},
                                  .frame = {{-2, -4}, {2, -4}, {2, 4}, {-2, 4}},
                                  .zoomIndex = 33};
    const LevelDescription top{.bounces = 1, .exit = {.side = ExitSide::Top, .position = 0.5f}};
    const LevelDescription left{.bounces = 1, .exit = {.side = ExitSide::Left, .position = -1.5f}, .zoomIndex = 27};
    const auto mini = miniature();
    // The order takes every target from custom to classic, back to custom, and from one classic
    // side to another, with different zooms in between. Leftover segments, triangles, helper walls
    // or cut sides would show at one of these changes.
    for (const auto& level : {custom, top, custom, left, top}) {
        const std::string code = *encode(level);
        // As play leaves a barrier that has opened.
        for (const LevelFrame& frame : {creator().realFrame(), creator().frameOf(*creator().userLevels[1]),
                                        creator().levelModeFrame(), creator().frameOf(*mini)}) {
            frame.laser->setLocalScale(Vec3(0));
        }
        ASSERT_TRUE(creator().readCode(code));
        expectFrameAroundExit(creator().realFrame(), level.hasCustomFrame());
        ASSERT_TRUE(creator().readCode(code, 1));
        expectFrameAroundExit(creator().frameOf(*creator().userLevels[1]), level.hasCustomFrame());
        ASSERT_TRUE(creator().readLevelLevelMode(0, code, true, 0, 1));
        expectFrameAroundExit(creator().levelModeFrame(), level.hasCustomFrame());
        ASSERT_TRUE(creator().readCodeJustSprites(code, *mini));
        expectFrameAroundExit(creator().frameOf(*mini), level.hasCustomFrame());
    }
}

} // namespace
} // namespace pinvale
