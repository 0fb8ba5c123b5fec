/*
 * Builds the object tree of a level and records its parts in a LevelFrame, through which they
 * reach the creator or slot that the frame came from. makeLevelRoot() assembles the tree without a
 * parent and attaches it last. The walls are instantiated from the frame's wallPrefab, so that has
 * to be set before a root is built. ObjectUse decides which parts get colliders and whether a
 * resting ball is drawn. A new root has whole walls and its exit at the right; showEmpty() then
 * cuts that side.
 */
#include "content/levels/LevelRoot.h"

#include "content/kit/Theme.h"
#include "levelcode/levelCreator.h"
#include "play/LevelsSetting.h"
#include "userlevels/userLevel.h"

namespace pinvale::content {
namespace {

// A box of side 2 reaches 1 to each side of its centre, so an object's scale is its half extent: a
// wall with a y scale of wallHalfThickness is twice that thick.
constexpr Vec2 unitBox{2};
constexpr float ballRadius = 0.2f;

// Larger depths lie farther back: the field is behind everything here, the holder just behind the
// walls, and the exit slightly in front of them.
constexpr float fieldDepth = 10;
constexpr float holderDepth = 0.1f;
constexpr float exitDepth = -0.01f;

/// Play knows a frame wall by the "W" that its name begins with.
Ref<Object> makeWall(ObjectUse use) {
    const Ref<Object> wall = Object::create("Wall");
    wall->setLocalScale(Vec2(1, wallHalfThickness));
    wall->add<Sprite>(Picture(), unitBox, theme::ink);
    if (use != ObjectUse::Miniature) wall->add<BoxCollider>();
    return wall;
}

/// Its x scale is how far the ball can be pulled, so the ring shows just that.
Ref<Object> addBallHolder(Object& root, ObjectUse use) {
    const Ref<Object> holder = root.addChild("ballHolder", {BallHolderDescription{}.position, holderDepth});
    if (use != ObjectUse::Miniature) holder->add<Sprite>(Picture::art("level/ball-holder"));
    if (use == ObjectUse::Editor) holder->add<CircleCollider>();
    if (use != ObjectUse::Play) {
        // The depth is relative to the holder, so the ball ends up at 0.1 - 0.2 = -0.1, in front
        // of both holder and walls. makeLevelRoots() finds the editor's ball by this name.
        const Ref<Object> ball = holder->addChild("ball", {0, 0, -2 * holderDepth});
        ball->setLocalScale(Vec2(ballRadius));
        ball->add<Sprite>(Picture::art("level/resting-ball"));
    }
    return holder;
}

void addExit(const LevelFrame& frame, ObjectUse use) {
    frame.redWall = frame.root->addChild("exit", {0, 0, exitDepth});
    frame.redWall->setLocalScale(Vec2(1, 2 * wallHalfThickness));

    // A custom segment has no known outside, so the trigger lies within the barrier, out of reach until that opens.
    const Ref<Object> trigger = frame.redWall->addChild("GreenWall");
    // With h as wallHalfThickness, the trigger is 0.2 * 2h = 0.4h thick and the barrier 2 * 0.5 *
    // 2h = 2h, so the trigger stays well inside it.
    if (use == ObjectUse::Play) trigger->add<BoxCollider>(Vec2(unitBox.x, 0.2f))->setTrigger(true);

    frame.laser = frame.redWall->addChild("RedWall");
    // Halves the parent's doubled y scale, which makes the barrier exactly as thick as a frame
    // wall.
    frame.laser->setLocalScale(Vec3(1, 0.5f, 1));
    frame.laser->add<Sprite>(Picture(), unitBox, theme::coral);
    if (use == ObjectUse::Play) frame.laser->add<BoxCollider>();
    // The editor's collider sits on the parent, so a touch finds the exit as a whole and not its
    // laser.
    if (use == ObjectUse::Editor) frame.redWall->add<BoxCollider>();
    // It starts on the right side, before that side is cut for it.
    LevelFrame::place(*frame.redWall, {classicExitPoint(ExitSide::Right, 0), classicSide(ExitSide::Right).angle, 1});

    // The sprite spans -1 to 1 along x, so these two mark the ends of the laser whatever its
    // length.
    frame.laser->addChild("rightHandle", {1, 0, 0})->hide();
    frame.laser->addChild("leftHandle", {-1, 0, 0})->hide();
    // Play sets the laser's colour, so the glow's faintness is in its picture.
    const Color faint = untinted.withAlpha(0.25f);
    // At 3.4 against the barrier's 2, the glow is 1.7 times as thick as the laser it surrounds.
    frame.laser->addChild("laser")->add<Sprite>(Picture::gradient(faint, faint), Vec2(unitBox.x, 3.4f), theme::coral);
}

/// Whole, with the spare piece folded away at the right side.
void addClassicWalls(const LevelFrame& frame) {
    frame.classicWallsHolder = frame.root->addChild("classicWalls");
    // Taken by reference, since the loop fills the frame's own wall slots.
    for (Ref<Object>& wall : frame.walls) {
        wall = instantiate(frame.wallPrefab, frame.classicWallsHolder);
        wall->get<Sprite>()->cornerRadius = 0.5f;
    }
    for (int side = 0; side < LevelFrame::spareWallIndex; ++side) {
        // The index serves both as wall slot and as ExitSide, so the two orders must agree.
        LevelFrame::place(*frame.walls[side], classicSide(static_cast<ExitSide>(side)));
    }
    WallSpan spare = classicSide(ExitSide::Right);
    // The spare wall keeps the right side's point and angle but has no length until a side is cut.
    spare.halfLength = 0;
    LevelFrame::place(*frame.walls[LevelFrame::spareWallIndex], spare);
    frame.classicWallsHolder->addChild("field", {0, 0, fieldDepth})
        ->add<Sprite>(Picture(), 2.0f * fieldHalfSize, theme::nightBottom.withAlpha(0.45f));
}

void addCustomWalls(const LevelFrame& frame) {
    const Ref<Object> custom = frame.root->addChild("customWalls");
    frame.prefabWallsHolder = custom->addChild("segments");
    frame.trianglesHolder = custom->addChild("corners");
    // The helper walls come from the same prefab as the classic ones, so they get the same
    // colliders.
    frame.helperWallL = instantiate(frame.wallPrefab, custom);
    frame.helperWallR = instantiate(frame.wallPrefab, custom);
}

/// Cuts the right side for the exit.
void showEmpty(LevelFrame frame) {
    frame.applySettings({.exit = {.side = ExitSide::Right}});
}

} // namespace

void makeLevelRoot(Ref<Object> parent, std::string name, ObjectUse use, LevelFrame frame) {
    frame.root = Object::create(std::move(name));
    frame.ballHolder = addBallHolder(*frame.root, use);
    frame.root->addChild("coin");
    addExit(frame, use);
    addClassicWalls(frame);
    addCustomWalls(frame);
    frame.obstacleHolder = frame.root->addChild("obstacles");
    frame.root->addChild("counter");
    frame.root->addChild("Hints");

    frame.clearOutline();
    // Attached only when complete. LocalPose keeps the pose that the root was built with, now
    // relative to the parent.
    frame.root->setParent(parent, Keep::LocalPose);
}

std::shared_ptr<userLevel> makeLevelSlot(Ref<Object> parent, std::string name, ObjectUse use) {
    levelCreator& creator = *levelCreator::instance;
    const auto slot = std::make_shared<userLevel>();
    // Must be set before makeLevelRoot(), which already instantiates walls from it.
    slot->wallPrefab = [use] { return makeWall(use); };
    makeLevelRoot(parent, std::move(name), use, creator.frameOf(*slot));
    showEmpty(creator.frameOf(*slot));
    if (use == ObjectUse::Play) {
        slot->levelsSetting = std::make_shared<LevelsSetting>();
        // Read after the root is built, because a new slot has no level object until the frame has
        // filled it in.
        slot->levelsSetting->LevelObject = slot->userlevel;
    }
    return slot;
}

void makeLevelRoots(Ref<Object> parent, levelCreator& creator) {
    // Also right for the editor's root: makeWall() gives the same wall for Play and Editor, as
    // only Miniature goes without a collider.
    creator.wallPrefab = [] { return makeWall(ObjectUse::Play); };
    creator.defaultMaterial = theme::ink;
    creator.defaultMaterialLightMode = theme::dim;
    makeLevelRoot(parent, "realLevel", ObjectUse::Play, creator.realFrame());
    makeLevelRoot(parent, "levelModeLevel", ObjectUse::Play, creator.levelModeFrame());
    makeLevelRoot(parent, "creativeLevel", ObjectUse::Editor, creator.editorFrame());
    // Of the three roots only the editor's has a "ball" under its holder, so this lookup has to
    // follow that root.
    creator.ball = creator.ballHolder->find("ball");
    // Comes before showEmpty(), so that the start is remembered with whole walls and not with the
    // right side already cut.
    creator.rememberStartTransforms();
    showEmpty(creator.realFrame());
    showEmpty(creator.levelModeFrame());
    creator.fullResetCreativeWalls();
}

Ref<Text> makeBounceCounter(Ref<Object> parent, std::string name) {
    constexpr float fontSize = 3;
    // The width of 1.8 half sizes is 90% of the field, which leaves a margin at both walls. The
    // text may shrink to 3 * 0.4 = 1.2.
    const auto counter = parent->addChild(std::move(name))
                             ->add<Text>("0", fontSize, theme::ink.withAlpha(0.08f), Vec2(1.8f * fieldHalfSize.x, 0));
    counter->minShrink = 0.4f; // Four digits still fit between the walls.
    return counter;
}

} // namespace pinvale::content
