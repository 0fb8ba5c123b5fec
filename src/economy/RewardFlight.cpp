/*
 * Moves a coin or star to its target by blending start and end with `timer`, which runs from 1 to
 * 0. On landing the subclass's arrive() gives the effect, and the flier is then destroyed. A
 * landed star advances the XP bar through CurrencyManager.
 */
#include "economy/RewardFlight.h"

#include "economy/CurrencyManager.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr float flightsPerSecond = 1.5f;
constexpr float spinGainPerFrame = 0.3f;
constexpr float pixelsPerUnit = screenSize.y / (2 * Camera::defaultSize);
constexpr float starPulseScale = 48;

} // namespace

void RewardFlight::onStart() {
    // Read here rather than in the constructor, since the launcher places the object and sets
    // endTarget after creating it.
    startPosition = object()->position();
    startScale = object()->localScale().x;
    endScale = landingScale();
}

void RewardFlight::onFrame() {
    timer = std::max(timer - flightsPerSecond * frameSeconds, 0.0f);
    rotationSpeed += spinGainPerFrame;
    // The sag grows only in the first half. Being part of the start point, it is weighted by
    // `timer` and vanishes at landing.
    if (timer > 0.5f) yDrag -= sagPerFrame_;

    Object& flier = *object();
    const Vec2 saggedStart = startPosition + Vec2(0, yDrag * pixelsPerUnit);
    // The target is read each frame, so a moving one is still hit. At 0.25 the flier is three
    // quarters there.
    flier.setPosition(saggedStart * timer + Vec2(endTarget->position()) * (1 - timer));
    flier.setLocalScale(Vec2(startScale * timer + endScale * (1 - timer)));
    flier.setLocalAngles(flier.localAngles() + Vec3(0, rotationSpeed, 0));
    if (timer > 0) return;

    arrive();
    flier.destroy();
}

void coin::arrive() {
    callIfSet(endAction);
    SoundMaker::instance->playCoinSound();
}

void Star::arrive() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    // animateRanks shrinks the target back.
    endTarget->setLocalScale(starPulseScale);
    wallet.ChangeSlider();
    SoundMaker::instance->playStarSound();
    std::erase(wallet.activeStars, get<Star>());
}

} // namespace pinvale
