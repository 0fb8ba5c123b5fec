/*
 * Runs the pull of a pin on the classic board, from the score's pin to the payout. PullPin marks
 * the pin, settles the payout and starts animatePull, which awaits the scroll, the fades and the
 * slide in turn. EndAnimation is the one exit, reached at the end of that sequence or by a tap in
 * onFrame. As the amounts are fixed before anything moves, a tap changes only what is seen.
 */
#include "economy/ClassicRewardManager.h"

#include "economy/CurrencyManager.h"
#include "play/MovementScript.h"
#include "shell/Countdown.h"
#include "shell/ObjectLists.h"

namespace pinvale {

namespace {

constexpr float pulledX = 10;

void moveBy(Object& object, Vec2 step) {
    object.setLocalPosition(Vec2(object.localPosition()) + step);
}

} // namespace

void ClassicRewardManager::SetPins(int storedMask) {
    mask = storedMask;
    for (int pin = 0; pin < pinCount; ++pin) {
        if (!pinsUnlocked(pin)) continue;
        takeOut(pin);
        coins[pin]->hide();
    }
}

void ClassicRewardManager::takeOut(int pin) {
    pins[pin]->setLocalPosition(Vec2(pulledX, pins[pin]->localPosition().y));
    pinsTexts[pin]->color = transparent;
}

void ClassicRewardManager::ResetRewardObject() {
    rewardObject->setLocalPosition(Vec2(0));
    for (int pin = 0; pin < pinCount; ++pin) prizeTexts[pin]->text = std::to_string(rewards[pin]);
}

void ClassicRewardManager::PullPin(int pinIndex, float startTimer) {
    currentIndex = pinIndex;
    // Set before countPayout, whose loop starts at this pin and would otherwise stop at once with
    // nothing to pay.
    mask |= 1 << pinIndex;
    inAnimation = true;
    countPayout();
    run(animatePull(startTimer));
}

void ClassicRewardManager::countPayout() {
    rewardAmount = rewardAmountXP = 0;
    fallingCoins.clear();
    // Has a bit for each pin under this one. Pulling pin 2 gives 0b011: with a mask of 0b1111 pins
    // 2 and 3 pay, while with 0b101 pin 1 still holds the coins and nothing is paid.
    const int pinsBelow = (1 << currentIndex) - 1;
    if ((mask & pinsBelow) != pinsBelow) return;

    for (int pin = currentIndex; pin < pinCount && pinsUnlocked(pin); ++pin) {
        rewardAmount += rewards[pin];
        rewardAmountXP += CurrencyManager::Instance->GetXPFromPrizeClassic(rewards[pin]);
        fallingCoins.push_back(coins[pin]);
        // Each round overwrites the last, so the line ends at the first pin above the falling
        // coins. It stays where it was when the top pin falls.
        if (pin + 1 < pinCount) pushLine->setLocalPosition(Vec2(0, pins[pin + 1]->localPosition().y));
    }
}

Sequence ClassicRewardManager::animatePull(float startTimer) {
    pushLine->hide();
    co_await seconds(startTimer);
    co_await scrollToPin();
    co_await fadeLabel(normalTextColor, activeTextColor);
    co_await slidePin();
    // Not awaited, as dropCoins never returns. It runs beside the fade and the wait until
    // EndAnimation stops all sequences.
    run(dropCoins());
    co_await fadeLabel(activeTextColor, activeTextColor.withAlpha(0));
    // Longer for more coins: three take 1.4 seconds.
    co_await seconds(0.3f * static_cast<float>(fallingCoins.size()) + 0.5f);
    EndAnimation();
}

Sequence ClassicRewardManager::scrollToPin() {
    const auto isAboveView = [this] {
        return mainCamera().worldToScreen(pins[currentIndex]->position()).y > 0.85f * screenSize.y;
    };
    for (float cameraSpeed = startCameraSpeed; isAboveView(); cameraSpeed += cameraAcceleration * frameSeconds) {
        moveBy(*rewardObject, {0, -cameraSpeed * frameSeconds});
        co_await nextFrame();
    }
}

Sequence ClassicRewardManager::fadeLabel(Color from, Color to) {
    constexpr int frames = framesPerSecond / 2;
    // Counts from 1 so that the last step blends fully and lands exactly on the target colour.
    for (int frame = 1; frame <= frames; ++frame) {
        pinsTexts[currentIndex]->color = blend(from, to, static_cast<float>(frame) / frames);
        co_await nextFrame();
    }
}

Sequence ClassicRewardManager::slidePin() {
    const Ref<Object> currentPin = pins[currentIndex];
    for (float pullSpeed = startPullSpeed; currentPin->localPosition().x < pulledX;
         pullSpeed += pullAcceleration * frameSeconds) {
        moveBy(*currentPin, {pullSpeed * frameSeconds, 0});
        co_await nextFrame();
    }
}

Sequence ClassicRewardManager::dropCoins() {
    constexpr float gravity = 16;
    for (float speed = 0;; speed += gravity * frameSeconds) {
        for (const Ref<Object>& coin : fallingCoins) moveBy(*coin, {0, -speed * frameSeconds});
        co_await nextFrame();
    }
}

void ClassicRewardManager::EndAnimation() {
    stopAllSequences();
    inAnimation = false;
    // The slide can overshoot by part of a frame, and a tap can stop it anywhere or before it
    // begins, so the pin is set to its final place here.
    takeOut(currentIndex);
    setAllActive(fallingCoins, false);
    dailyTextTimer = 0;
    dailyText->setActive(false);
    rewardLoadingPanel->hide();
    MovementScript::instance->OnDailyRewardAnimationEnd(rewardAmount, rewardAmountXP);
}

void ClassicRewardManager::ShowRewardText() {
    dailyTextTimer = 2;
    dailyText->alpha = 1;
    dailyText->setActive(true);
}

void ClassicRewardManager::OpenLoadingPanel() {
    rewardLoadingTimer = 1.5f;
    rewardLoadingPanel->show();
}

void ClassicRewardManager::onFrame() {
    if (inAnimation && pointer().pressed) EndAnimation();
    if (countDown(dailyTextTimer)) dailyText->setActive(false);
    // The timer starts at 2, so the text stays opaque for the first second and fades during the
    // last.
    dailyText->alpha = clamp01(dailyTextTimer);
    if (countDown(rewardLoadingTimer)) rewardLoadingPanel->hide();
}

} // namespace pinvale
