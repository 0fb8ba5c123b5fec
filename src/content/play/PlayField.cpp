/*
 * Builds the objects of the playing field and links the launcher, Movement2 and the level sequence
 * to one another. The launcher comes first, as Movement2 is added to the ball that the launcher
 * made, and the fail mark and counters follow once Movement2 exists to hold them. The shine, the
 * fail mark and the night sky have builders of their own that other code can call.
 */
#include "content/kit/Theme.h"
#include "content/levels/LevelRoot.h"
#include "content/play/Launcher.h"
#include "content/play/PlayContent.h"
#include "levelformat/FrameGeometry.h"
#include "play/BallLouncher.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"

namespace pinvale::content {
namespace {

/// Pulled right onto a wall's middle line, the ball would be thrown out of the frame.
constexpr Vec2 pullBox = fieldHalfSize - Vec2(0.05f);

// A larger z lies further back, so the counters stand behind the fail mark, which is almost level
// with the field at 0.
constexpr float counterDepth = 5;
constexpr float markDepth = 0.05f;

void addCounters(Ref<Object> world, Movement2& play, Mode2LevelMenager& sequence) {
    play.counterText = makeBounceCounter(world, "Counter");
    sequence.Counter = play.counterText->object();
    sequence.Counter->setZ(counterDepth);
    sequence.Counter_ = makeBounceCounter(world, "outgoingCounter")->object();
    // The second counter waits 100 units above the first, at the same depth.
    sequence.Counter_->setPosition(Vec3(0, 100, counterDepth));

    play.counterShine = addShine(sequence.Counter);
    play.shineSpeedVector = {4, 0, 0};
    play.counterNormalColor = play.counterText->color;
    play.counterShineColor = theme::mint.withAlpha(0.7f);
}

} // namespace

// The window is scaled by 0.01, so lengths inside it are given in hundredths: the band of 110 by
// 520 comes out as 1.1 by 5.2 in the counter's own space. The clip size is divided by the same
// unit, which cancels the scale and leaves it exactly as large as the full field. What is returned
// is the hidden shine inside the window, so moving it does not move the clip.
Ref<Object> addShine(Ref<Object> counter) {
    constexpr float unit = 0.01f;
    const auto window = counter->addChild("shineWindow");
    window->setLocalScale(unit);
    window->add<Canvas>(Canvas::Space::World);
    window->add<Clip>(2.0f * fieldHalfSize / unit);

    const auto shine = window->addChild("counterShine");
    const auto band = shine->addChild("band", {-70, 0, 0});
    band->setLocalAngle(-16);
    band->add<Sprite>(Picture::glow(), Vec2(110, 520), theme::mint.withAlpha(0.3f));
    shine->hide();
    return shine;
}

Ref<Object> addFailMark(Ref<Object> world) {
    const auto mark = world->addChild("ghost", {0, 0, markDepth});
    mark->add<Sprite>(Picture::art("play/fail-mark"), Vec2(0.56f), untinted.withAlpha(0.7f));
    mark->hide();
    return mark;
}

void addNightSky(Ref<Object> world) {
    // Behind any background of the shop, and wide enough for a camera that follows a race.
    constexpr float depth = 60;
    constexpr float reach = 80;
    constexpr float height = 2 * Camera::defaultSize;
    const auto sky = world->addChild("nightSky", {0, 0, depth});
    // Moved up by half its size, 40, the plain square reaches from y = 0 to y = 80 and carries the
    // top colour on above the end of the gradient.
    sky->add<Sprite>(Picture(), Vec2(reach), theme::nightTop)->offset.y = reach / 2;
    sky->add<Sprite>(Picture::gradient(theme::nightTop, theme::nightBottom), Vec2(reach, height));
}

Ref<Movement2> buildPlayField(Ref<Object> world, Mode2LevelMenager& sequence) {
    sequence.Ball = world->addChild("ballCarrier");
    BallLouncher& launcher = *makeLauncher(sequence.Ball, pullBox);
    Movement2& play = *launcher.Ball->add<Movement2>();

    // After these three lines the launcher, Movement2 and the sequence each hold the other two.
    // Builders that run later rely on these links, so a new link belongs here, before anything
    // reads it.
    launcher.movement2 = sequence.MovScript = &play;
    launcher.Level2Sc = play.Level2Sc = &sequence;
    play.LauncherScript = sequence.LauncherScript = &launcher;
    play.BallLouncher = launcher.object();
    play.ballTransform = launcher.Ball;
    play.Ball = launcher.rbBall;
    play.trail_ = launcher.trail_;
    play.collisionChecker = launcher.Ball->find("CollisionChecker");
    play.ghost = addFailMark(world);
    addCounters(world, play, sequence);

    sequence.SetPositions = {Vec3(-7, 0, 0), Vec3(7, 0, 0), Vec3(0, -12, 0), Vec3(0, 12, 0)};
    sequence.MovingSpeed = 20;
    sequence.RedWallColor = theme::coral;
    sequence.chaserParentTransform = world->addChild("chaserParent");
    return &play;
}

} // namespace pinvale::content
