#pragma once

#include "economy/WheelSettings.h"
#include "platform/Platform.h"

namespace pinvale {

class WheelField;

/// A prize wheel, which may be spun a second time for an ad. The daily one takes its sectors from the server and grants
/// every spin. The other pays a completed collection's bonus, and only its last spin counts.
class SpinningWheel : public Manager {
public:
    static inline Ref<SpinningWheel> Instance; ///< The one that was added or set up last.

    /// The player data that holds the server's day on which the daily wheel last opened.
    static constexpr const char* playedKey = "spinningWheelPlayed";

    bool dailySpin = false;
    WheelSettings wheelSettings; ///< What SetupWheel builds from. A later change leaves the sectors as they are.
    int codeVersion = 1;         ///< The highest `rewardsVersion` that this build understands.
    bool valid = false;          ///< The sectors are built and the wheel may open.

    float spinDuration = 4;     ///< Seconds.
    float spinStartTime = 0;    ///< How far into those the spin begins.
    float blinkInterval = 0.5f; ///< Seconds.

    Ref<Object> wheelPanel;
    Ref<Object> wheelTransform; ///< It turns under a pointer at its top.
    Template wheelFieldPrefab;
    Ref<Button> spinButton, spinAgainButton, continueButton, closeButton;
    Ref<Text> dailyText, resultText; ///< They share a place.
    Ref<Text> prizeText;             ///< Beside the result: what the sector holds.
    Picture coinSprite, speedrunSecondsSprite, streakFreezeSprite;
    Ref<Object> normalBackground, halloweenBackground, skull;

    /// Builds the sectors. A skin that cannot be won any more becomes coins.
    void SetupWheel();
    /// The sum of the sectors' sizes.
    float GetRewardsCount() const;
    /// Gives every sector this amount.
    void SetCoins(int amount);

    /// Opens the daily wheel unless it has been offered today.
    void TryOpenWheel();
    /// Opens the collection's wheel in place of the completion panel's own buttons. When it cannot open, and when it
    /// closes without paying, it shows those.
    void OpenWheel();
    void StartSpin();
    void SpinAgain();
    /// Refused during a spin, and while a grant is due.
    bool CloseWheel();

    /// The sector under the pointer when the wheel is turned by `angle` degrees, taking all to be equally wide.
    static int sectorAt(float angle, int sectorCount);
    /// "You won 100 coins"; empty for a sector that holds nothing.
    static std::string prizeWords(const WheelReward& reward);

    void onStart() override;
    void onFrame() override;

private:
    void showPanel();
    /// The last server day on which the daily wheel opened, as far as this run knows.
    std::optional<TimePoint> lastPlayedDay() const;
    Sequence spin(float startAngle, float targetAngle);
    void land(int sector);
    void showResult(bool shown);
    void takeReward();
    void GrantReward();
    void revealMysteryBall();
    void StartBlinking();
    void StopBlinking();
    Sequence blink();

    std::vector<WheelReward> rewards_; ///< As drawn.
    Refs<WheelField> wheelFields;
    bool spinning = false;
    bool firstSpin = false; ///< Since the wheel opened.
    WheelReward reward;     ///< Of the last landing.
    Ref<WheelField> rewardField;
    float rewardTimer = 0;
    float congratsTimer = 0;
    SequenceId blinking_{};
    std::optional<TimePoint> openedOn_; ///< The server day on which this run opened the daily wheel.
};

} // namespace pinvale
