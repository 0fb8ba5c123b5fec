#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The classic mode's daily board: a coin lies on each of a stack of pins, and a run's score pulls that pin. Coins fall
/// out, and are paid, only when no pin is left below them.
class ClassicRewardManager : public Manager {
public:
    static constexpr int pinCount = 20;

    std::array<int, pinCount> rewards{}; ///< The coins on each pin.
    int mask = 0;                        ///< Bit i is set once pin i is pulled.

    Ref<Object> rewardObject; ///< The part of the board that scrolls.
    Refs<Object> pins;        ///< From the bottom up, as are the next three.
    Refs<Object> coins;
    Refs<Text> prizeTexts;
    Refs<Text> pinsTexts;
    Ref<Object> pushLine; ///< Marks the pin that holds the rest up.
    Ref<Group> dailyText;
    Ref<Object> rewardLoadingPanel;

    Color normalTextColor;
    Color activeTextColor;
    float startPullSpeed = 4; ///< These four are in world units and seconds.
    float pullAcceleration = 20;
    float startCameraSpeed = 3;
    float cameraAcceleration = 10;

    /// The board has such a pin, and it has not been pulled.
    bool isInPlace(int pin) const { return pin >= 0 && pin < pinCount && !pinsUnlocked(pin); }
    bool pinsUnlocked(int pin) const { return (mask >> pin & 1) != 0; }

    void SetPins(int storedMask);
    void ResetRewardObject();
    /// The classic mode hears of the payout when the animation ends, or a tap cuts it short.
    void PullPin(int pinIndex, float startTimer);
    void EndAnimation();

    void ShowRewardText();
    void OpenLoadingPanel();

    void onFrame() override;

private:
    void countPayout();
    void takeOut(int pin);
    Sequence animatePull(float startTimer);
    Sequence scrollToPin();
    Sequence fadeLabel(Color from, Color to);
    Sequence slidePin();
    Sequence dropCoins();

    int currentIndex = 0;
    int rewardAmount = 0;
    int rewardAmountXP = 0;
    Refs<Object> fallingCoins;
    bool inAnimation = false;
    float dailyTextTimer = 0;
    float rewardLoadingTimer = 0;
};

} // namespace pinvale
