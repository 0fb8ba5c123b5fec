/*
 * Ends an attempt and chooses what comes next: a revive, a lost stake, the daily board or the
 * restart panel. PrepareRestart is the way in: it records the score, fills in the result and then
 * offers a revive or goes on to openRestartPanel. A revive returns through SecondChance, which
 * starts the same room again and marks the run as revived. The mode flags steer these branches, so
 * they must still describe the ended attempt when PrepareRestart is called.
 */
#include "play/MovementScript.h"

#include "competitions/LeaderboardManager.h"
#include "competitions/leaderboardsManager.h"
#include "platform/storage/Preferences.h"
#include "play/BallLouncher.h"
#include "play/BallSkins.h"
#include "play/LevelMenager.h"
#include "play/levelProgressManager.h"
#include "shell/AdMenager.h"
#include "shell/SoundMaker.h"

namespace pinvale {

namespace {

constexpr const char* highScoreKey = "HighScore";
constexpr int eightBallScore = 8;
constexpr int alwaysRevivedFrom = 4; ///< Bounces.

} // namespace

void MovementScript::PrepareRestart(bool solved) {
    phase_ = Phase::Over;
    LauncherScript->rbBall->setVelocity(Vec2(0));
    if (!solved && !AiSolving) {
        ghost->setPosition(Vec2(object()->position()));
        ghost->show();
    }
    // Comes before offersRevive, which compares against the stored record that this call may
    // raise.
    if (!codeMode) recordScore();
    showResult(solved);
    SoundMaker::instance->playSound(SoundMaker::Lose, false);

    if (offersRevive()) {
        revivePanel->show();
        reviveTimer = reviveTime;
    } else {
        openRestartPanel();
    }
    // Cleared this late because showResult and offersRevive still need to know that the solver was
    // playing.
    AiSolving = false;
    tellBallSkins(&skin::OnFail);
    levelProgressManager::Instance->storeTotalBounces();
}

void MovementScript::recordScore() {
    // A revived room keeps its RequestedBounce, so failing it again gives an equal score, which
    // stops here and is not submitted twice.
    if (prizeMode || multiplyLevel || score() <= sessionHighscore) return;
    sessionHighscore = score();
    if (score() > prefs().getInt(highScoreKey)) {
        prefs().setInt(highScoreKey, score());
        HightScore->text = std::to_string(score());
        if (score() >= eightBallScore) shop::Instance->unlockSkin("8Ball", false);
    }
    leaderboardsManager::instance->SubmitScoreClassic(score(), {}, {}, true);
}

void MovementScript::showResult(bool solved) {
    ScoreTextR->text = codeMode ? codeInput->text() : fmt::format("Score: {}", score());
    // A typed room has no score: its result is the code's verdict.
    ScoreTextR->setActive(!codeMode);
    codeR->setActive(codeMode);
    codeTextR->text = solved ? "Solved!" : "Try again";
    checkmark->setActive(solved);
    if (solved) SoundMaker::instance->playScoreSound();

    AIButton->setActive(!codeMode && !AiSolving);
    AIButtonReplay->setActive(!codeMode && AiSolving);

    nodge.root->setActive(!codeMode);
    setNodge();
}

void MovementScript::setNodge() const {
    const LeaderboardManager& records = *LeaderboardManager::instance;
    nodge.setNodge(score(), records.worldRecord_, records.myRank_);
}

bool MovementScript::offersRevive() const {
    if (revived || multiplyLevel || codeMode || AiSolving) return false;
    // The half is rounded down: with a record of 5, a fail at 3 bounces qualifies, as 3 > 2.
    const bool nearOwnBest = RequestedBounce >= 2 && RequestedBounce > prefs().getInt(highScoreKey) / 2;
    return prizeMode || RequestedBounce >= alwaysRevivedFrom || nearOwnBest;
}

void MovementScript::openRestartPanel() {
    revivePanel->hide();
    // A multiply room gets no offer from offersRevive; losePrize makes its own.
    if (prizeMode || multiplyLevel) return losePrize();
    // A typed code may ask for any count, so it must not pull pins.
    if (codeMode || !CheckDailyReward(score())) RestartPanel->show();
}

void MovementScript::askForRevive() {
    if (multiplyLevel) multiplyReviveTimer = 0;
    AdMenager::instance->currentReward = Reward::Revive;
    AdMenager::instance->ShowRewardedAd(prizeMode ? "reviveDouble" : multiplyLevel ? "reviveMultiply" : "revive");
}

void MovementScript::cancelRevive() {
    reviveTimer = 0;
    openRestartPanel();
}

void MovementScript::SecondChance() {
    revived = true;
    LauncherScript->ResetPositions();
    beginAttempt();
    if (prizeMode || multiplyLevel) noteStakeRevived();
}

void MovementScript::AI() {
    // Going through SecondChance means that the solver also uses up the run's revive.
    SecondChance();
    AiSolving = true;
    LevelScript->startSolver();
}

} // namespace pinvale
