/*
 * Plays the reveal of a won skin and then offers to equip or close. StartAnimation fills the
 * panel, hides the screen behind and starts the timers; onFrame shows the buttons when the reveal
 * time is over. Both buttons end in DeactivateObject, which brings the screen back.
 * `fromStartPanel_` decides which screen that is, so it must keep its value from start to close.
 */
#include "economy/MisteryBallAnimation.h"

#include "economy/shop.h"
#include "economy/skin.h"
#include "play/BallLouncher.h"
#include "play/Movement2.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "userlevels/LevelSlots.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {
namespace {

constexpr float failAnimationDelay = 2;

} // namespace

void MisteryBallAnimation::onStart() {
    bindClick(*equipButton, [this] { equip(); });
    bindClick(*closeButton, [this] { DeactivateObject(); });
}

void MisteryBallAnimation::StartAnimation(Ref<skin> prize, bool fromStartPanel) {
    // Stored first, because showIcon and showScreenBehind read these two fields.
    prize_ = prize;
    fromStartPanel_ = fromStartPanel;
    nameText->text = prize->skinName;
    worthText->text = shop::GetCoinsText(prize->price);
    worthLine->setActive(prize->price > 0);
    showIcon();

    miniPanel->hide();
    animationObject->show();
    misteryPanel->show();
    animator->setEnabled(true);
    animator->replay();
    endTimer = revealSeconds;
    SoundMaker::instance->playRankSound();
    showScreenBehind(false);
}

void MisteryBallAnimation::showIcon() {
    if (skinIcon) skinIcon->destroy();
    // A clone is shown, so the skin's own object stays where it is; the clone of the previous
    // reveal has just been destroyed.
    skinIcon = prize_->skinObject->clone(ballTransform);
    skinIcon->setLocalScale(skinIcon->localScale() / 2.0f);
    skinIcon->show();

    skinAnimator = skinIcon->get<Animator>();
    if (skinAnimator) skinAnimator->setEnabled(prize_->animateOnStart);
    // Armed only when there is an animator, which lets onFrame use skinAnimator without a test.
    failAnimTimer = skinAnimator && prize_->animateOnFail ? failAnimationDelay : 0;
}

void MisteryBallAnimation::showScreenBehind(bool shown) {
    if (fromStartPanel_) {
        shop::Instance->startPanel->setActive(shown);
    } else {
        SwipePageCollections::Instance->collectionPanel->setActive(shown);
        LevelSlots::instance->contentPanel->setActive(shown);
    }
    // Game focus is off exactly while the reveal covers the screen.
    BallLouncher::gameFocus = shown;
}

void MisteryBallAnimation::onFrame() {
    if (countDown(failAnimTimer)) {
        skinAnimator->setEnabled(true);
        skinAnimator->replay();
    }
    if (countDown(endTimer)) miniPanel->show();
}

void MisteryBallAnimation::equip() {
    prize_->SelectSkin(false);
    // Closes before the restart, so the screen and the game focus are back by then, and a
    // collection's bonus is claimed on this path as well.
    DeactivateObject();
    Movement2::instance->Restart();
}

void MisteryBallAnimation::DeactivateObject() {
    animationObject->hide();
    misteryPanel->hide();
    showScreenBehind(true);
    if (!fromStartPanel_) SwipePageCollections::Instance->ClaimBonus();
}

} // namespace pinvale
