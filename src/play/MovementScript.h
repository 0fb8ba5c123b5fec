#pragma once

#include "competitions/RecordBar.h"
#include "platform/Platform.h"
#include "play/ClassicRoom.h"
#include "play/multiplySettings.h"

namespace pinvale {

class BallLouncher;
class ClassicRewardManager;
class LevelMenager;

/// The controller of the classic mode: a run of random rooms, each asking for one bounce more. It sits on that mode's
/// ball, and also plays the rooms that a collection's prize is staked on.
class MovementScript : public Manager {
public:
    static inline Ref<MovementScript> instance;

    Ref<BallLouncher> LauncherScript;
    Ref<LevelMenager> LevelScript;

    void onStart() override;
    void onFrame() override;
    void onContactBegin(Ref<Collider> other) override;
    void onTriggerBegin(Ref<Collider> other) override;

    // The run (MovementScript.cpp)

    int RequestedBounce = 0;
    int Bounces = 0;
    bool AiSolving = false; ///< The solver has the launcher.
    bool codeMode = false;  ///< The room came from a typed code.
    float timer = 0.3f;     ///< Seconds from the exit until the room counts as solved.

    Ref<Object> StartPanel;
    Ref<Object> gamePanel;
    Ref<Object> homeButton;
    Ref<Text> ReqBounceText;
    Ref<Text> counterText;
    Ref<Object> counterShine;
    Vec3 shineSpeedVector{0}; ///< World units a second.
    Ref<Object> ghost;        ///< Marks the place of the last fail.
    Ref<InputField> codeInput;

    void PlayGame();
    /// Plays the room whose code is in `codeInput`; false, with nothing changed, when that is no code.
    bool PlayGameWithCode();
    /// A new run.
    void Restart();
    /// The same, or in code play the same room again.
    void RestartNormal();
    void GoBackToStart();
    void SwichLightMode();

    // The end of a run (MovementScript_end.cpp)

    Ref<Object> RestartPanel;
    Ref<Text> ScoreTextR;
    Ref<Text> HightScore;
    Ref<Object> codeR;
    Ref<Text> codeTextR;
    Ref<Object> checkmark;
    Ref<Object> AIButton;
    Ref<Object> AIButtonReplay;
    RecordBar nodge;

    Ref<Object> revivePanel;
    Ref<Image> reviveImage; ///< Its fill is the time left.
    float reviveTime = 5;

    void askForRevive();
    void cancelRevive();
    /// Plays the same room again.
    void SecondChance();
    /// Revives the room and solves it for the player.
    void AI();
    /// Draws `nodge` for this run's score against the world record as it is known now.
    void setNodge() const;

    // Double or nothing (MovementScript_prizes.cpp). Set the first two, then call PlayGame.

    bool prizeMode = false;
    int prize = 0;
    int bonusStep = 2;       ///< Further bounces in each next room.
    float bonusSetBack = -1; ///< From the server: bounces taken off the player's average for the first room.

    Ref<Object> prizePanel; ///< Shows the stake.
    Ref<Text> prizeText;
    Ref<Text> x2Text;
    Ref<Object> prizeScorePanel;
    Ref<Object> prizeLosePanel;

    void continueForDouble();
    void claimPrize();
    /// With `prize` 0 the stake was lost.
    void GoBackToCollection();

    // The multiply room

    struct multiplySettings multiplySettings; ///< From the server.
    bool multiplyLevel = false;
    float multiplyReviveTime = 5;

    Ref<Object> multiplyGamePanel;
    Ref<Text> multiplyPrizeText;
    Ref<Text> timerText;
    Ref<Object> multiplyScorePanel;
    Ref<Text> rewardTextScorePanel;
    Ref<Object> multiplyLosePanel;
    Ref<Object> multiplyReviveButton;
    Ref<Image> multiplyReviveFill;
    Ref<Text> multiplyBackText;

    void PlayMultiplyLevel(int stake, int bounces, float time);
    void GoBackFromScore();
    void GoBackToCollectionMultiply();

    // The daily pin reward (MovementScript_reward.cpp)

    Ref<ClassicRewardManager> rewardManager;
    Ref<Object> rewardObject;
    Ref<Object> wallsObject;
    Ref<Object> classicPrizePanel;
    Ref<Text> classicPrizeText;
    Ref<Text> classicXPText;

    void OnDailyRewardAnimationEnd(int reward, int xpReward);
    void ClaimClassicPrize();
    void DoubleClassicPrize();

private:
    enum class Phase {
        InField, ///< Aiming or flying.
        Leaving, ///< Through the exit.
        Solved,  ///< Pausing before the next room.
        Over,
    };

    int score() const { return RequestedBounce - 1; }
    void StartLevel(int requestedBounces);
    void beginRun();
    void enterRoom();
    void beginAttempt();
    void PerformBounce();
    void trackVelocity();
    void showCounter();
    void leaveRoom();
    void moveOn();
    Sequence shineCounter();
    void colorCounter();

    void PrepareRestart(bool solved);
    void recordScore();
    void showResult(bool solved);
    bool offersRevive() const;
    void openRestartPanel();

    void startDoubleOrNothing();
    void doublePrize();
    Sequence flashDoubling();
    void losePrize();
    void updateMultiplyRoom();
    void offerMultiplyRevive(bool offered);
    void noteStakeRevived();

    bool CheckDailyReward(int pin);
    bool restoreBoard();
    Sequence GoToDailyReward(int pin, bool restored);
    void showBoard(bool shown);
    void payClassicPrize(int factor);
    void closeClassicPrizePanel();

    Phase phase_ = Phase::InField;
    float timeRemaining = 0; ///< Of leaving, or of the pause after it.
    bool redWallOpened = false;
    Vec2 currentVelocity{0};
    Vec2 previousVelocity{0};
    SequenceId shine_{};
    float counterColorFloat = 0; ///< How far the counter has gone over to its shine colour, 0 to 1.
    float counterFlash_ = 0;     ///< Opacity that a new room has added to the counter.

    bool revived = false;
    float reviveTimer = 0;
    int sessionHighscore = 0;

    int basePrize = 0;
    int startBounce = 0;
    float multiplyLevelTime = 0;
    float multiplyLevelTimer = 0;
    float multiplyReviveTimer = 0;

    bool rewardSet = false; ///< The day's board has been looked up in this run of the game.
    TimePoint today;
    int classicPrize = 0;
    int classicPrizeXP = 0;
};

/// Twice `prize`, rounded up to a multiple of 5.
int doubledPrize(int prize);

/// The bounces of the first double-or-nothing room, from the stakes and the stake-weighted bounces of earlier games.
int firstStakeBounces(int totalBonusPrize, int totalBonusScore, float bonusSetBack);

} // namespace pinvale
