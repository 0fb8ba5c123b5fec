/*
 * Builds the sling and stores its parts in the fields of one BallLouncher. The ball and the aiming
 * dots hang on the launcher's object, while the finger ring, leftB and rightB hang on the parent
 * beside it. The trail, the ball's solid collider, the spider skin, the dots and the ring start
 * disabled or hidden.
 */
#include "content/play/Launcher.h"

#include "content/kit/Theme.h"
#include "play/BallLouncher.h"
#include "play/CollisionDetector.h"

namespace pinvale::content {
namespace {

constexpr float grabRadius = 0.6f;
constexpr int aimingDots = 5;

// In the ball's own units, in which its radius is 1
constexpr float centerRadius = 0.1f;

// Behind the ball, yet in front of the level
constexpr float lookDepth = -1;
constexpr float trailDepth = -0.5f;

void addTrail(BallLouncher& launcher) {
    launcher.trail_ = launcher.Ball->addChild("trail", {0, 0, trailDepth})->add<Trail>();
    launcher.trailWidths = {0.32f, 0.02f};
    launcher.trail_->startWidth = launcher.trailWidths.x;
    launcher.trail_->endWidth = launcher.trailWidths.y;
    launcher.trail_->startColor = theme::sky.withAlpha(0.55f);
    launcher.trail_->endColor = theme::sky.withAlpha(0);
    launcher.trail_->setEnabled(false);
}

/// The shop dresses the ball. Returns the veil over its skin, which dims it while it lies on an obstacle.
Ref<Sprite> addLooks(BallLouncher& launcher) {
    // A disc 2 across just covers the ball, whose radius is 1 in its own units. It starts
    // transparent, so that it adds nothing until it is tinted.
    const auto plain = launcher.normalBallSkin = launcher.Ball->addChild("normalBallSkin", {0, 0, lookDepth});
    const auto veil = plain->add<Sprite>(Picture::disc(), Vec2(2), transparent);

    launcher.spiderSkins = launcher.Ball->addChild("spiderSkin", {0, 0, lookDepth});
    launcher.spiderSkins->add<Sprite>(Picture::art("play/spider"), Vec2(3));
    launcher.spiderSkins->hide();
    return veil;
}

void addBall(BallLouncher& launcher) {
    const auto ball = launcher.Ball = launcher.object()->addChild("Ball");
    ball->setLocalScale(Vec2(BallLouncher::ballScale));
    // A bullet body is checked along its whole path in each step, which keeps a fast ball from
    // passing through a thin wall.
    launcher.rbBall = ball->add<Body>(BodySettings{.gravityScale = 0, .fixedRotation = true, .bullet = true});
    launcher.coll = ball->add<CircleCollider>();
    // No friction and full restitution let the ball bounce without losing speed.
    launcher.coll->friction = 0;
    launcher.coll->restitution = 1;
    launcher.coll->setEnabled(false);
    addTrail(launcher);

    const auto checker = ball->addChild("CollisionChecker");
    // A trigger on a child of its own senses overlaps without pushing the ball, and is separate
    // from the solid collider, which starts disabled.
    checker->add<CircleCollider>()->setTrigger(true);
    CollisionDetector& detector = *checker->add<CollisionDetector>();
    detector.Launcher = &launcher;
    detector.BallSprite = addLooks(launcher);
    // Both ordinary colours leave the veil clear, so only inactiveColor darkens the skin.
    detector.LightColor = detector.DarkColor = transparent;
    detector.inactiveColor = theme::nightTop.withAlpha(0.7f);

    ball->addChild("center")->add<CircleCollider>(centerRadius)->setTrigger(true);
}

/// The dots grow and brighten towards the ball, under which the last one lies.
void addAimingDots(BallLouncher& launcher) {
    for (int i = 0; i < aimingDots; ++i) {
        // Runs from 0 to 1: the five dots get 0, 0.25, 0.5, 0.75 and 1, and so sizes from 0.06 to
        // 0.13. It needs at least two dots, as one would divide zero by zero.
        const float share = static_cast<float>(i) / (aimingDots - 1);
        const auto dot = launcher.Balls.emplace_back(launcher.object()->addChild("dot"));
        dot->add<Sprite>(Picture::disc(), Vec2(blend(0.06f, 0.13f, share)),
                         theme::ink.withAlpha(blend(0.45f, 0.95f, share)));
        dot->hide();
    }
}

} // namespace

Ref<BallLouncher> makeLauncher(Ref<Object> parent, Vec2 boxHalfSize) {
    const auto object = parent->addChild("BallLouncher");
    object->add<CircleCollider>(grabRadius);
    BallLouncher& launcher = *object->add<BallLouncher>();
    addBall(launcher);
    addAimingDots(launcher);

    launcher.Finger = parent->addChild("finger", {0, 0, trailDepth});
    launcher.Finger->add<Sprite>(Picture::ring(0.1f), Vec2(0.6f), theme::ink.withAlpha(0.22f));
    launcher.Finger->hide();

    launcher.leftB = parent->addChild("leftB");
    launcher.rightB = parent->addChild("rightB");
    launcher.boxHalfSize = boxHalfSize;
    // Comes last, when leftB, rightB and boxHalfSize are all set.
    launcher.fitBox(1);
    return &launcher;
}

} // namespace pinvale::content
