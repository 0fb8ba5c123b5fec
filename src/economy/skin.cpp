/*
 * Puts a ball skin on and takes it off, offers it for sale or announces its unlock, and moves it
 * during play. Selecting parks the old skin, places the new one, dresses the main screen to match
 * and stores the choice. In play the ball's hooks leave state behind that SkinUpdate() reads each
 * frame: `rotation` scales the spin, while `released` lets the skin follow the flight. Speed comes
 * from the body found by setParent(); without one the skin counts as standing still.
 */
#include "economy/skin.h"

#include "backend/BackEndManager.h"
#include "economy/CurrencyManager.h"
#include "economy/fireBall.h"
#include "economy/shop.h"
#include "platform/storage/Preferences.h"
#include "shell/Countdown.h"
#include "shell/SoundMaker.h"
#include "userlevels/LevelSlots.h"

namespace pinvale {
namespace {

constexpr float sparkInterval = 0.2f;
constexpr float popUpPreviewScale = 2;

// For each unit a second of the ball's speed, and at most
constexpr float spinPerSpeed = 0.5f;
// Both caps are reached at 8 units a second: 8 * 0.5 = 4 here, and 8 * 0.25 = 2 for the animation.
constexpr float maxSpinFactor = 4;
constexpr float animationPerSpeed = 0.25f;
constexpr float maxAnimationSpeed = 2;

// Compared with the squared speed, so it stands for 1e-5 units a second. Below that the direction
// means nothing and the skin keeps its last angle.
constexpr float restingSpeedSquared = 1e-10f;

} // namespace

bool skin::isInUse() const {
    return shop::Instance->selectedSkin == this;
}

// Forcing skips both the in-use and the lock check, so even the current skin is taken off and put
// on again.
void skin::SelectSkin(bool selectAnyways) {
    shop& catalogue = *shop::Instance;
    if (!selectAnyways && isInUse()) return;
    if (!selectAnyways && !unlocked) {
        // A locked skin without a price can't be bought, so choosing it does nothing.
        if (price > 0) catalogue.openPurchasePanel(this);
        return;
    }

    // Comes before anything is switched on: in a forced choice the old skin may be this one, and
    // parking it later would hide it again.
    if (catalogue.selectedSkin) catalogue.selectedSkin->DeselectSkin();
    setActive(true);
    catalogue.selectedSkin = this;
    catalogue.PlaceSkin();
    LevelSlots::instance->fakeBall = fakeBall;

    mainScreenBall->show();
    catalogue.face->setActive(!disableFace);
    catalogue.hatTransform->setLocalPosition(hatPos);
    CurrencyManager::Instance->EnableThroneLayer(!notSitting);

    prefs().setText(shop::selectedSkinKey, itemID);
    BackEnd::BackEndManager& gateway = *BackEnd::BackEndManager::instance;
    if (gateway.logedIn) gateway.SetUserData({{shop::selectedSkinKey, itemID}});
    refreshTile();
}

void skin::DeselectSkin() {
    park();
    fakeBall->hide();
    showTileDeselected();
}

void skin::park() {
    setActive(false);
    object()->setParent(shop::Instance->shopTransform, Keep::LocalPose);
    mainScreenBall->hide();
}

void skin::announceUnlock() {
    shop& catalogue = *shop::Instance;
    catalogue.skinUnlockedPanel->show();
    catalogue.skinUnlockedTitle->text = skinName + " unlocked!";
    catalogue.skinUnlockedText->text = skinName + " yay!";
    catalogue.okButtonUnlocked->face->color = unlockedThemeColor;
    // Closing first gives the preview back before SelectSkin() moves the skin. The choice isn't
    // forced, so it succeeds only if `unlocked` is already set.
    catalogue.okButtonUnlocked->onClick.set([this] {
        closeUnlockPanel();
        SelectSkin(false);
    });
    catalogue.xButtonUnlocked->onClick.set([this] { closeUnlockPanel(); });
    lendPreview(catalogue.unlockedSkinTransform, popUpPreviewScale);
    SoundMaker::instance->playWheelReward1();
}

void skin::closeUnlockPanel() {
    SoundMaker::instance->playClickSound();
    shop::Instance->skinUnlockedPanel->hide();
    reclaimPreview();
    refreshTile();
}

// The body is looked up here and then kept, so call this again after each move to another ball.
void skin::setParent() {
    ballRB = object()->parent()->get<Body>();
}

void skin::Reset() {
    if (ballAnimator) {
        ballAnimator->setEnabled(animateOnStart);
        ballAnimator->replay();
    }
    if (startSprite && spriteRenderer) spriteRenderer->picture = *startSprite;
    object()->setLocalAngles(Vec3(0));
    object()->setAngle(0);
    released = false;
    // It is 0 until the first reset, so nothing spins before then.
    rotation = 1;
    onResetActions.emit();
}

void skin::OnFail() {
    rotation = 0;
    if (!ballAnimator) return;
    ballAnimator->setEnabled(animateOnFail);
    if (animateOnFail) ballAnimator->replay();
}

// Only ever switches the animator on. A false flag leaves it as it was, so an animation started by
// Reset() runs on through press and release.
void skin::runAnimator(bool wanted) {
    if (wanted && ballAnimator) ballAnimator->setEnabled(true);
}

void skin::OnBallDown() {
    runAnimator(animateOnMouseDown);
}

void skin::OnBallDrag() {
    if (!faceTheDirection) return;
    const Ref<Object> anchor = object()->parent()->parent();
    FaceInDirection(anchor->position() - object()->position());
}

void skin::OnBallUp() {
    runAnimator(animateOnMouseUp);
    released = true;
    onReleaseActions.emit();
}

void skin::OnBallCollision(Vec2 previousVelocity) {
    // Matched by the displayed name: a skin renamed in the shop would lose its sparks.
    if (skinName != "Fire Ball") return;
    skinObject->child(0)->get<fireBall>()->OnCollision();
    throwSpark(previousVelocity);
}

void skin::throwSpark(Vec2 velocity) {
    if (sparkCooldown > 0) return;
    sparkCooldown = sparkInterval;
    const Ref<Object> spark = instantiate(shop::Instance->sparkPrefab, {});
    spark->setPosition(object()->position());
    // Turned half round, so that the spark points back along the path the ball came by.
    spark->setAngle(angleOf(normalized(velocity)) - 180);
}

// Clears the tilt that the spin has left on all axes, then turns the picture, which points up at
// angle 0: a direction of 90 degrees leaves just `additionalRotation`.
void skin::FaceInDirection(Vec2 direction) {
    object()->setLocalAngles(Vec3(0));
    object()->setAngle(angleOf(normalized(direction)) - 90 + additionalRotation);
}

void skin::SkinUpdate() {
    const Vec2 velocity = ballRB ? ballRB->velocity() : Vec2(0);
    const float speed = glm::length(velocity);

    if (rotateOnStart || (rotateOnRelease && released)) {
        const float factor = changeSpeedWithVelocity ? std::min(speed * spinPerSpeed, maxSpinFactor) : 1;
        object()->setLocalAngles(object()->localAngles() + rotationSpeed * factor * static_cast<float>(rotation));
    }
    countDown(sparkCooldown);
    if (!released) return;

    // Follows the spin and overwrites its angles, so a released skin that faces its direction
    // shows no spin while it moves.
    if (faceTheDirection && speed * speed >= restingSpeedSquared) FaceInDirection(velocity);
    if (changeSpeedWithVelocity && ballAnimator) {
        ballAnimator->speed = std::min(speed * animationPerSpeed, maxAnimationSpeed);
    }
}

} // namespace pinvale
