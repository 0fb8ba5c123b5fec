/*
 * Puts an ornament on the ball or takes it off, with SelectSkin as the toggle. The shop's
 * activeBallEffects decides whether it is worn, and the preference is changed along with that
 * list.
 */
#include "economy/BallEffect.h"

#include "economy/shop.h"
#include "platform/storage/Preferences.h"

namespace pinvale {

bool BallEffect::isInUse() const {
    return std::ranges::any_of(shop::Instance->activeBallEffects, [this](const auto& worn) { return worn == this; });
}

void BallEffect::SelectSkin(bool) {
    if (isInUse()) {
        DeactivateEffect();
    } else {
        ActivateEffect();
    }
    refreshTile();
}

void BallEffect::ActivateEffect() {
    // Without this, a repeated call would list the effect twice.
    if (isInUse()) return;
    prefs().setFlag(equippedKey(), true);
    shop::Instance->activeBallEffects.push_back(this);
    setActive(true);
    shop::Instance->PlaceEffect(this);
    mainScreenBall->show();
}

void BallEffect::DeactivateEffect() {
    if (!isInUse()) return;
    prefs().setFlag(equippedKey(), false);
    std::erase_if(shop::Instance->activeBallEffects, [this](const auto& worn) { return worn == this; });
    park();
}

} // namespace pinvale
