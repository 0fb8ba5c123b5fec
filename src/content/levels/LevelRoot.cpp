#include "content/levels/LevelRoot.h"

#include "content/kit/Theme.h"
#include "levelcode/LevelFrame.h"
#include "play/LevelsSetting.h"
#include "userlevels/userLevel.h"

namespace pinvale::content {
namespace {

constexpr Vec2 unitBox{2};
constexpr float ballRadius = 0.2f;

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
        const Ref<Object> ball = holder->addChild("ball", {0, 0, -2 * holderDepth});
        ball->setLocalScale(Vec2(ballRadius));
        ball->add<Sprite>(Picture::art("level/resting-ball"));
    }
    return holder;
}

void addExit(LevelFrame& frame, ObjectUse use) {
    frame.redWall = frame.object()->addChild("exit", {0, 0, exitDepth});
    frame.redWall->setLocalScale(Vec2(1, 2 * wallHalfThickness));

    // A custom segment has no known outside, so the trigger lies within the barrier, out of reach until that opens.
    const Ref<Object> trigger = frame.redWall->addChild("GreenWall");
    if (use == ObjectUse::Play) trigger->add<BoxCollider>(Vec2(unitBox.x, 0.2f))->setTrigger(true);

    frame.laser = frame.redWall->addChild("RedWall");
    frame.laser->add<Sprite>(Picture(), unitBox, theme::coral);
    if (use == ObjectUse::Play) frame.laser->add<BoxCollider>();
    if (use == ObjectUse::Editor) frame.redWall->add<BoxCollider>();

    frame.laser->addChild("rightHandle", {1, 0, 0})->hide();
    frame.laser->addChild("leftHandle", {-1, 0, 0})->hide();
    // Play sets the laser's colour, so the glow's faintness is in its picture.
    const Color faint = untinted.withAlpha(0.25f);
    frame.laser->addChild("laser")->add<Sprite>(Picture::gradient(faint, faint), Vec2(unitBox.x, 3.4f), theme::coral);
}

void addClassicWalls(LevelFrame& frame) {
    frame.classicWallsHolder = frame.object()->addChild("classicWalls");
    for (Ref<Object>& wall : frame.walls) {
        wall = instantiate(frame.wallPrefab, frame.classicWallsHolder);
        wall->get<Sprite>()->cornerRadius = 0.5f;
    }
    frame.classicWallsHolder->addChild("field", {0, 0, fieldDepth})
        ->add<Sprite>(Picture(), 2.0f * fieldHalfSize, theme::nightBottom.withAlpha(0.45f));
}

void addCustomWalls(LevelFrame& frame) {
    const Ref<Object> custom = frame.object()->addChild("customWalls");
    frame.prefabWallsHolder = custom->addChild("segments");
    frame.trianglesHolder = custom->addChild("corners");
    frame.helperWallL = instantiate(frame.wallPrefab, custom);
    frame.helperWallR = instantiate(frame.wallPrefab, custom);
}

} // namespace

Ref<LevelFrame> makeLevelRoot(Ref<Object> parent, std::string name, ObjectUse use) {
    const Ref<Object> root = Object::create(std::move(name));
    LevelFrame& frame = *root->add<LevelFrame>();
    frame.wallPrefab = [use] { return makeWall(use); };
    frame.defaultMaterial = theme::ink;
    frame.defaultMaterialLightMode = theme::dim;
    frame.editable = use == ObjectUse::Editor;

    frame.ballHolder = addBallHolder(*root, use);
    root->addChild("coin");
    addExit(frame, use);
    addClassicWalls(frame);
    addCustomWalls(frame);
    frame.obstacleHolder = root->addChild("obstacles");
    root->addChild("counter");
    root->addChild("Hints");

    frame.resetWalls();
    frame.clearOutline();
    frame.applySettings({.exit = {.side = ExitSide::Right}});
    root->setParent(parent, Keep::LocalPose);
    return &frame;
}

std::shared_ptr<userLevel> makeLevelSlot(Ref<Object> parent, std::string name, ObjectUse use) {
    const auto slot = std::make_shared<userLevel>();
    slot->frame = makeLevelRoot(parent, std::move(name), use);
    slot->userlevel = slot->frame->object();
    slot->ballHolderTransform = slot->frame->ballHolder;
    if (use == ObjectUse::Play) {
        slot->levelsSetting = std::make_shared<LevelsSetting>();
        slot->levelsSetting->LevelObject = slot->userlevel;
    }
    return slot;
}

Ref<Text> makeBounceCounter(Ref<Object> parent, std::string name) {
    constexpr float fontSize = 3;
    const auto counter = parent->addChild(std::move(name))
                             ->add<Text>("0", fontSize, theme::ink.withAlpha(0.08f), Vec2(1.8f * fieldHalfSize.x, 0));
    counter->minShrink = 0.4f; // Four digits still fit between the walls.
    return counter;
}

} // namespace pinvale::content
