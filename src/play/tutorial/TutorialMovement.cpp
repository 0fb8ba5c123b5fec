/*
 * Runs the room in two modes, told apart by anim. Restart begins the demonstration, in which
 * onFrame keeps the ball on the finger, shoots it once and starts over when the animation asks for
 * it; SwitchToPlayer ends that and leaves the shot to LC. Both modes reset the room the same way
 * and share launch and Bounce, which counts hits and opens the barrier.
 */
#include "play/tutorial/TutorialMovement.h"

#include "play/Sling.h"
#include "play/tutorial/LouncherScript.h"
#include "shell/Countdown.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr float noteSeconds = 3;
constexpr float laserStep = 0.1f; ///< In one frame.

} // namespace

void TutorialMovement::onWake() {
    // Every reset returns to these poses, so they are taken before anything has moved.
    StartPosition = Ball->position();
    StartLaserPoition = Laser->localPosition();
    StartLaserScale = Laser->localScale();
}

void TutorialMovement::onFrame() {
    if (anim) demonstrate();
    if (ReadyOpen) shrinkLaser();
    if (!countDown(TextTimer)) return;
    Insturction[TooManyBounces]->hide();
    if (!LC->BallMoving && !Insturction[LetGo]->isActive()) Insturction[TryAgain]->show();
}

void TutorialMovement::demonstrate() {
    if (IsAnimating) {
        Ball->setPosition(Vec2(Finger->position()));
        placeDots();
    } else if (!Lounch) {
        AdSpeed();
    }
    if (RestartBool) Restart();
}

void TutorialMovement::AdSpeed() {
    launch(StartPosition - Finger->position(), Speed);
    Lounch = true;
}

void TutorialMovement::launch(Vec2 pull, float speed) {
    Body& body = *Ball->get<Body>();
    // Without this, leftover speed would add to the force and change the shot.
    body.setVelocity(Vec2(0));
    body.addForce(slingForce(pull, speed));
    setAllActive(Balls, false);
    trail_->setEnabled(true);
}

void TutorialMovement::placeDots() {
    placeAimingDots(Balls, StartPosition, Ball->position());
    setAllActive(Balls, true);
}

void TutorialMovement::Restart() {
    resetRoom();
    anim = IsAnimating = true;
    Lounch = RestartBool = false;
    // A note still running from the player's turn would otherwise bring up TryAgain in the
    // demonstration.
    TextTimer = 0;
    showFinger(true);
    Finger->get<Animator>()->replay();
    Ball->get<Collider>()->setEnabled(true);
    // The player's press is shut out here; LC->ResetPositions turns this collider on again.
    Louncher->setEnabled(false);
}

void TutorialMovement::SwitchToPlayer() {
    showFinger(false);
    anim = false;
    RestartPlayer();
}

void TutorialMovement::RestartPlayer() {
    resetRoom();
    LC->ResetPositions();
}

void TutorialMovement::resetRoom() {
    RedWall->get<Collider>()->setEnabled(true);
    Laser->setLocalPosition(StartLaserPoition);
    Laser->setLocalScale(StartLaserScale);
    ReadyOpen = false;
    BounceCount = 0;
    showCounter();

    // The trail is off before the ball jumps back, so that the jump draws no streak; launch turns
    // it on.
    trail_->setEnabled(false);
    Ball->get<Body>()->setVelocity(Vec2(0));
    Ball->setPosition(StartPosition);
    setAllActive(Balls, false);
}

void TutorialMovement::showFinger(bool shown) {
    Finger->get<Animator>()->setEnabled(shown);
    Finger->child(0)->setActive(shown);
}

void TutorialMovement::Bounce() {
    SoundMaker::instance->playHitSound();
    // Equality opens the wall once, at the exact count. With 3 requested, the third bounce opens
    // it and the fourth sends the player back to the start; the demonstration goes on regardless.
    if (++BounceCount == RequestedBounces) OpenTheWall();
    showCounter();
    if (BounceCount <= RequestedBounces || anim) return;

    RestartPlayer();
    Insturction[TooManyBounces]->show();
    TextTimer = noteSeconds;
}

void TutorialMovement::showCounter() {
    const int BounceIndex = RequestedBounces - BounceCount;
    // After 1 of 3 bounces this shows NumberImg[2]. A bounce too many gives -1 and leaves the
    // picture as it was.
    if (BounceIndex >= 0 && BounceIndex < std::ssize(NumberImg)) CounterSprite->picture = NumberImg[BounceIndex];
}

void TutorialMovement::OpenTheWall() {
    RedWall->get<Collider>()->setEnabled(false);
    ReadyOpen = true;
}

void TutorialMovement::shrinkLaser() {
    const Vec2 scale = Vec2(Laser->localScale()) - Vec2(laserStep, 0);
    // The width loses 0.1 a frame, so a scale of 1 is gone in about ten. The first negative width
    // is set to 0 and ends the shrinking, while the shift to the right goes with each step.
    ReadyOpen = scale.x >= 0;
    Laser->setLocalScale(ReadyOpen ? scale : Vec2(0));
    Laser->setLocalPosition(Vec2(Laser->localPosition()) + Vec2(laserStep, 0));
}

} // namespace pinvale
