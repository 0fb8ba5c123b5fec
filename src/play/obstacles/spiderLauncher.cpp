/*
 * Takes a ball from rest through the pull into flight, with onFrame as the driver. restartSpider
 * puts it at rest and chooses between hangUp, for a ball on a string, and loosen, for one that
 * falls. Down begins a pull if canBeGrabbed allows it; from then on onFrame calls Drag while the
 * pointer is held and Up once it is let go. Movement2::instance->spiderLauncher is shared by these
 * balls and holds the one being pulled, from Down to Up. onWake has to store the string's pose
 * before hangUp can put it back.
 */
#include "play/obstacles/spiderLauncher.h"

#include "economy/shop.h"
#include "economy/swingingSkin.h"
#include "platform/core/Strings.h"
#include "play/Mode2LevelMenager.h"
#include "play/Sling.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/reactableObject.h"
#include "shell/Countdown.h"
#include "shell/GameModeChanger.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {
namespace {

constexpr float flyingGravity = 2;
constexpr float maxSpeed = 15;
/// Below 1, so that a heavier ball is a little slower for each unit pulled.
constexpr float massExponent = 0.76666665f;

/// Such walls have no velocity to hand on: they only push a ball out of their way.
bool movesByPose(const Collider& collider) {
    return collider.get<MovementBehaviourV2>() || contains(collider.objectName(), "rotatableReal");
}

/// A skin without an animation of that name stands still.
void playIfPresent(Object& look, const std::string& clip) {
    const auto animator = look.get<Animator>();
    if (!animator) return;
    animator->setEnabled(animator->hasClip(clip));
    animator->play(clip);
}

} // namespace

void spiderLauncher::onWake() {
    if (noString) return;
    webStartPos = web->localPosition();
    webStartScale = web->localScale();
}

void spiderLauncher::onEnable() {
    Registered::onEnable();
    restartSpider(true);
    setMass();
}

void spiderLauncher::onStart() {
    // loosen picks no look, unlike hangUp, so a loose ball gets its flight look here.
    if (noString) dressLaunched();
}

void spiderLauncher::setMass() {
    constexpr float density = 0.3f * pi;
    // Mass grows with the cube of the root's scale: about 0.94 at scale 1 and 7.5 at scale 2.
    body().setMass(density * std::pow(root().localScale().x, 3.0f));
}

void spiderLauncher::restartSpider(bool fromeEnable) {
    // This comes first because loosen then overrides the flags for a ball that cannot be pulled.
    StartLouncher();
    collider().setEnabled(false);
    heldMotion_.forget();
    // The jump to the rest place must not count as movement when onStep next works out a velocity.
    previousPosition.reset();
    object()->setLocalPosition(Vec3(restPlace, 0));
    object()->setLocalAngle(0);
    noString ? loosen(fromeEnable) : hangUp();
}

void spiderLauncher::loosen(bool fromeEnable) {
    // It floats until its level is taken into play, which restarts it.
    constexpr float fallDelay = 0.01f;
    // When this runs out, onFrame turns on gravity and the collider that restartSpider has just
    // switched off.
    gravityCounter = fromeEnable ? 0 : fallDelay;
    WaitingToMove = false;
    Released = true;
    get<reactableObject>()->set(true);
    collider().setTrigger(false);
}

void spiderLauncher::hangUp() {
    // The root's angle and totalRot go back to 0 together: Swing adds the same step to both but
    // turns round by totalRot alone.
    root().setLocalAngle(0);
    swingingDir = -1;
    totalRot = 0;
    web->setLocalPosition(webStartPos);
    web->setLocalScale(webStartScale);
    web->setLocalAngle(0);
    web->show();
    if (wearsSkin()) web->getBelow<Sprite>()->picture = shop::Instance->GetWebSprite(ornamentIndex);
    showLook(hangingAnimationObj);
}

void spiderLauncher::onFrame() {
    // Swing turns the root and the ball with it, so it runs before Drag, whose world positions
    // then have the last word in this frame.
    if (!noString && WaitingToMove) Swing();
    if (WaitingToRelease) pointer().held ? Drag() : Up();
    // The frozen test stands first, so that the delay does not run down while play is frozen.
    if (!isPlayFrozen() && countDown(gravityCounter)) {
        body().setGravityScale(flyingGravity);
        collider().setEnabled(true);
    }
    heldMotion_.update(body());
    keepInCheck(maxSpeed);
    if (stopIfDisturbed()) object()->setLocalPosition(restPlace);
}

void spiderLauncher::Swing() {
    constexpr float degreesPerFrame = 0.2f;
    constexpr float widestSwing = 5;
    root().setLocalAngle(root().localAngle() + swingingDir * degreesPerFrame);
    totalRot += swingingDir * degreesPerFrame;
    // The sway starts towards -5 degrees, 0.2 a frame. Just past it the product with the direction
    // exceeds 5 and the direction flips; the product is then negative, so the next flip comes only
    // beyond +5.
    if (totalRot * swingingDir > widestSwing) swingingDir = -swingingDir;
}

// Throwing

bool spiderLauncher::canBeGrabbed() const {
    const Movement2& play = *Movement2::instance;
    // A loose ball fails the first test, and while any ball is being pulled the second one refuses
    // another.
    if (!WaitingToMove || play.spiderLauncher || play.isPlaying321Go()) return false;
    return GameModeChanger::instance->allPanelsDisabled() && !UIManager::instance->blockingPanelsActive() &&
           !SwipePageCollections::Instance->OnLockedLevel();
}

void spiderLauncher::Down(Vec2 /*screenPoint*/) {
    constexpr float pulledDepth = -0.1f;
    if (!canBeGrabbed()) return;
    object()->setZ(pulledDepth);
    // Up takes the strength of the throw from this mass, so it has to fit the root's scale at the
    // press.
    setMass();
    webPosition = root().position();
    WaitingToRelease = true;
    Movement2::instance->spiderLauncher = this;
    dressStretched();
    SoundMaker::instance->playBallSelect();
}

void spiderLauncher::Drag() {
    Vec2 point = pointer().worldPosition();
    // The ball cannot be pulled above its anchor: a pointer 0.5 to the right and 1 above counts as
    // 0.5 straight to the right.
    point.y = std::min(point.y, root().position().y);
    object()->setPosition(webPosition + softPull(point - webPosition, root().localScale().x));
    stretchWeb();
}

void spiderLauncher::stretchWeb() {
    const Vec2 anchor = root().position();
    const Vec2 reach = Vec2(object()->position()) - anchor;
    const float angle = angleOf(reach) + 90;
    web->setPosition(anchor + reach / 2.0f);
    // The root's scale is divided out because the string is its child. At scale 1, a ball 0.6 from
    // the anchor needs a y scale of 0.6 * 3.35, about 2, with the sprite centred halfway.
    web->setLocalScale(Vec2(webStartScale.x, glm::length(reach) / root().worldScale().x / webLength));
    web->setAngle(angle);
    object()->setAngle(angle);
}

void spiderLauncher::Up() {
    // The direction runs from the ball to the anchor, opposite to the pull. A mass of 8 gives a
    // strength of about 4.9, so the throw does not keep up with the weight.
    launch(webPosition - Vec2(object()->position()), std::pow(body().settings().mass, massExponent));
    body().setGravityScale(flyingGravity);
    object()->setLocalAngle(0);
    web->hide();
    dressLaunched();
    // Until this is cleared, canBeGrabbed refuses every ball.
    Movement2::instance->spiderLauncher = nullptr;
    SoundMaker::instance->playRelease();
    putLifeAtStake();
}

// Being carried

void spiderLauncher::onContactBegin(Ref<Collider> other) {
    if (!movesByPose(*other)) return;
    collisionStay = true;
    previousPosition.reset();
}

void spiderLauncher::onContactEnd(Ref<Collider> other) {
    if (movesByPose(*other)) collisionStay = false;
}

void spiderLauncher::onStep() {
    // Forgetting the position whenever the ball is not carried keeps a later ride from starting
    // with a velocity measured over the whole gap.
    if (!collisionStay || !Released || Mode2LevelMenager::instance->inTransition) return previousPosition.reset();
    const Vec2 position = object()->position();
    // The ball's own shift since the last step becomes its velocity: 0.1 units in a step of 0.02
    // seconds make 5 units a second. The first step of a contact only records where it is.
    if (previousPosition) body().setVelocity((position - *previousPosition) / stepSeconds);
    previousPosition = position;
}

// Looks

bool spiderLauncher::wearsSkin() const {
    return !spider && shop::Instance->selectedSkinSwingingBall;
}

void spiderLauncher::showLook(Ref<Object> look) {
    for (const Ref<Object>& each : {hangingAnimationObj, lounchingAnimationObj, spiderToBallObj}) {
        each->setActive(each == look);
    }
}

void spiderLauncher::dressStretched() {
    showLook(lounchingAnimationObj);
    if (!wearsSkin()) return;
    const shop& skins = *shop::Instance;
    const bool isOrnament = skins.selectedSkinSwingingBall->skinName == "Ornaments";
    // The angle is set to 0 for other skins too, or the turn of an earlier ornament would stay.
    lounchingAnimationObj->parent()->setLocalAngle(isOrnament ? skins.GetOrnamentRotation(ornamentIndex) : 0);
    lounchingAnimationObj->get<Sprite>()->picture = skins.GetStrechedSprite(ornamentIndex);
    web->getBelow<Sprite>()->picture = skins.GetWebSprite(ornamentIndex);
    playIfPresent(*lounchingAnimationObj, "Streched" + skins.GetAnimationSufix(ornamentIndex));
}

void spiderLauncher::dressLaunched() {
    showLook(spiderToBallObj);
    if (!wearsSkin()) return;
    const shop& skins = *shop::Instance;
    spiderToBallObj->get<Sprite>()->picture = skins.GetLaunchedSprite(ornamentIndex);
    playIfPresent(*spiderToBallObj, "Launched" + skins.GetAnimationSufix(ornamentIndex));
}

} // namespace pinvale
