/*
 * Shared arithmetic and life bookkeeping for balls that are pulled and thrown.
 */
#include "play/Sling.h"

#include "economy/CurrencyManager.h"
#include "platform/storage/Preferences.h"
#include "shell/GameModeChanger.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {

Vec2 softPull(Vec2 offset, float tolerance) {
    const float distance = glm::length(offset);
    // With a tolerance of 0 the division below would be 0 / 0.
    if (distance == 0) return offset;
    // With a tolerance of 1, a pointer at 1 puts the ball at 0.75 and one at 2 puts it at 1. Both
    // branches give 1 there, so the ball doesn't jump.
    return offset * (distance < 2 * tolerance ? 1 - distance / (4 * tolerance) : tolerance / distance);
}

Vec2 slingForce(Vec2 pull, float speed) {
    // Slings are tuned for a step four times as long as the fine one.
    constexpr float fineStepFactor = 4;
    return pull * speed * (GameModeChanger::instance->deltaTimeSet ? fineStepFactor : 1);
}

void placeAimingDots(const Refs<Object>& dots, Vec2 start, Vec2 ball) {
    constexpr float depth = 0.1f;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Four dots get 0.25, 0.5, 0.75 and 1, so the last lies on the ball.
        const float share = static_cast<float>(i + 1) / static_cast<float>(dots.size());
        dots[i]->setPosition(Vec3(blend(start, ball, share), depth));
    }
}

bool livesAreAtStake() {
    return SwipePageCollections::Instance->onSwipePage && CurrencyManager::Instance->livesMode;
}

void putLifeAtStake() {
    // Once inGame is set, further throws don't write the flag again.
    if (!livesAreAtStake() || CurrencyManager::Instance->inGame) return;
    prefs().setFlag("InGame", true);
    CurrencyManager::Instance->inGame = true;
}

} // namespace pinvale
