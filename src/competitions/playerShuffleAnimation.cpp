/*
 * Scrolls a strip of skins with growing speed until an opponent is found, then puts a copy of that
 * opponent's skin in its place.
 */
#include "competitions/playerShuffleAnimation.h"

#include "economy/shop.h"
#include "economy/skin.h"

namespace pinvale {

void playerShuffleAnimation::StartAnimation() {
    searching_ = true;
    speed_ = 0;
}

void playerShuffleAnimation::Reset() {
    StopAnimation();
    animationTransform->destroyChildren();
    track->setLocalPosition(Vec2(0));
    track->show();
    expression->hide();
}

void playerShuffleAnimation::OnFound(const std::string& skinID) {
    // Clears the skin of an earlier search and stops the strip. It also shows the track, so the
    // track must be hidden after it.
    Reset();
    const Ref<skin> found = shop::Instance->GetSkin(skinID);
    const Ref<Object> foundSkinObject = found->skinImage->clone(animationTransform);
    foundSkinObject->setLocalPosition(Vec3(0));
    foundSkinObject->setLocalScale(skinScale);
    track->hide();
    expression->setActive(!found->disableFace);
}

void playerShuffleAnimation::onFrame() {
    constexpr float topSpeed = 35;
    constexpr float acceleration = 20;
    if (!searching_) return;
    const float y = track->localPosition().y - speed_;
    track->setLocalPosition(Vec2(0, y <= -trackLength ? 0 : y));
    // At 60 frames a second the speed grows by a third of a pixel per frame and levels off after
    // about 105 frames.
    if (speed_ < topSpeed) speed_ += acceleration * frameSeconds;
}

} // namespace pinvale
