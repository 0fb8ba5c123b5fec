/*
 * Runs the two games played for a stake, which share prize, basePrize and startBounce. In double
 * or nothing, a solved room doubles the prize, and the player then goes on to a longer room or
 * claims it. GoBackToCollection adds the outcome to two stored sums, from which firstStakeBounces
 * picks the length of the next game's first room. The multiply room is a single room against a
 * timer with a revive offer of its own, and it leaves those sums alone.
 */
#include "play/MovementScript.h"

#include "economy/CurrencyManager.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/Countdown.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {

namespace {

// The two sums form one weighted average, so they must change together.
constexpr const char* stakesKey = "totalBonusPrize";
constexpr const char* weightedBouncesKey = "totalBonusScore";

std::string collectionName() {
    const auto collection = Mode2LevelMenager::instance->GetCurrentCollection();
    return collection ? collection->name : "";
}

void addToPreference(const char* key, double amount) {
    prefs().setInt(key, truncateToInt(prefs().getInt(key) + amount));
}

} // namespace

int doubledPrize(int prize) {
    // Adding 4 before the division by 5 rounds up: 12 gives 28 / 5, floored to 5, so 25, while 10
    // gives exactly 20. The 2.0 keeps the doubling out of int arithmetic.
    return truncateToInt(std::floor((2.0 * prize + 4) / 5) * 5);
}

int firstStakeBounces(int totalBonusPrize, int totalBonusScore, float bonusSetBack) {
    constexpr int fewest = 3;
    // Without earlier stakes there is no average, and the division below would be by zero.
    if (totalBonusPrize < 1) return fewest;
    // With stakes of 30, weighted bounces of 190 and a set-back of -1, this is 6.33 + 1, rounded
    // to 7. A negative set-back therefore makes the first room harder.
    return std::max(
        roundToInt(static_cast<float>(totalBonusScore) / static_cast<float>(totalBonusPrize) - bonusSetBack), fewest);
}

void MovementScript::startDoubleOrNothing() {
    gamePanel->hide();
    // Keeps the first stake, as prize grows with each doubling; a loss is weighted and logged by
    // this value.
    basePrize = prize;
    prizeText->text = std::to_string(prize);
    x2Text->setAlpha(0);
    prizePanel->show();
    beginRun();
    startBounce = firstStakeBounces(prefs().getInt(stakesKey), prefs().getInt(weightedBouncesKey), bonusSetBack);
    StartLevel(startBounce);
    AnalyticsEventManager::Instance->LogDoubleOrNothingPlayed(collectionName(), basePrize);
}

void MovementScript::doublePrize() {
    // The prize changes at once, while its text waits for the peak of the flash.
    prize = doubledPrize(prize);
    prizeScorePanel->show();
    run(flashDoubling());
}

Sequence MovementScript::flashDoubling() {
    constexpr float alphaStep = 2 * frameSeconds;
    for (const float goal : {1.0f, 0.0f}) {
        // The exact comparison relies on moveTowards stopping on the goal instead of passing it.
        while (x2Text->color.a != goal) {
            co_await nextFrame();
            x2Text->setAlpha(moveTowards(x2Text->color.a, goal, alphaStep));
        }
        prizeText->text = std::to_string(prize);
    }
}

void MovementScript::continueForDouble() {
    StartLevel(RequestedBounce + bonusStep);
    prizeScorePanel->hide();
    SoundMaker::instance->playClickSound();
}

void MovementScript::claimPrize() {
    // Read before going back, so the log keeps this run's count whatever GoBackToStart does to
    // RequestedBounce. The prize is read afterwards, so nothing on that path may clear it.
    const int endBounce = RequestedBounce;
    GoBackToCollection();
    CurrencyManager::Instance->ClaimCollectionPrize(prize, counterText->object());
    SoundMaker::instance->playClickSound();
    AnalyticsEventManager::Instance->LogDoubleOrNothingClaimed(collectionName(), prize, startBounce, endBounce);
}

void MovementScript::GoBackToCollection() {
    // A double, so that the product with the bounces below is not formed in int.
    const double weight = prize != 0 ? prize : basePrize;
    addToPreference(stakesKey, weight);
    // A win counts as the room that would have come next: claiming 20 at 5 bounces with a step of
    // 2 adds 20 * 7 = 140. Losing a first stake of 10 at 5 bounces adds 50.
    addToPreference(weightedBouncesKey, weight * (prize != 0 ? RequestedBounce + bonusStep : RequestedBounce));

    prizeMode = false;
    setAllActive({prizePanel, prizeScorePanel}, false);
    GoBackToStart();
    SwipePageCollections::Instance->GoBackFromClassic();
}

void MovementScript::losePrize() {
    if (prizeMode) {
        prizeLosePanel->show();
        SwipePageCollections::Instance->OnPrizeLost();
    } else {
        multiplyLosePanel->show();
        offerMultiplyRevive(!revived);
    }
    AnalyticsEventManager::Instance->LogDoubleOrNothingLost(collectionName(), basePrize, startBounce, RequestedBounce);
}

void MovementScript::noteStakeRevived() {
    // A revived multiply room gets its full time again. Double or nothing passes here too, but
    // updateMultiplyRoom ignores the timer in that mode.
    multiplyLevelTimer = multiplyLevelTime;
    AnalyticsEventManager::Instance->LogDoubleOrNothingRevived(collectionName(), prize, startBounce, RequestedBounce);
}

void MovementScript::PlayMultiplyLevel(int stake, int bounces, float time) {
    setAllActive({StartPanel, gamePanel}, false);
    multiplyGamePanel->show();
    multiplyLevel = true;
    prize = basePrize = stake;
    multiplyPrizeText->text = std::to_string(prize);
    rewardTextScorePanel->text = fmt::format("+{}", prize);
    multiplyLevelTime = multiplyLevelTimer = time;

    beginRun();
    startBounce = bounces;
    StartLevel(startBounce);
    AnalyticsEventManager::Instance->LogDoubleOrNothingPlayed(collectionName(), basePrize);
}

void MovementScript::updateMultiplyRoom() {
    if (!multiplyLevel) return;
    countDown(multiplyLevelTimer);
    timerText->text = Movement2::returnSpeedrunTimeText(truncateToInt(std::max(multiplyLevelTimer, 0.0f)));
    // When the offer runs out, the button goes and the way back reads as a plain continue.
    if (countDown(multiplyReviveTimer)) offerMultiplyRevive(false);
    multiplyReviveFill->fillAmount = multiplyReviveTimer / multiplyReviveTime;
}

void MovementScript::offerMultiplyRevive(bool offered) {
    multiplyReviveButton->setActive(offered);
    multiplyBackText->text = offered ? "NO, THANKS" : "CONTINUE";
    multiplyReviveTimer = offered ? multiplyReviveTime : 0;
}

void MovementScript::GoBackFromScore() {
    const int endBounce = RequestedBounce;
    GoBackToCollectionMultiply();
    SoundMaker::instance->playClickSound();
    CurrencyManager::Instance->ClaimPrize(prize, counterText->object(), false, true, false, 0, "");
    AnalyticsEventManager::Instance->LogDoubleOrNothingClaimed(collectionName(), prize, startBounce, endBounce);
}

void MovementScript::GoBackToCollectionMultiply() {
    // GoBackFromScore pays through ClaimPrize after this release, so the order of the two matters
    // there.
    CurrencyManager::Instance->ReleaseHeldPrize();
    multiplyLevel = false;
    multiplyReviveTimer = 0;
    setAllActive({multiplyScorePanel, multiplyGamePanel}, false);
    GoBackToStart();
    SwipePageCollections::Instance->GoBackFromClassic();
    SwipePageCollections::Instance->SetCurrentLevelUI();
}

} // namespace pinvale
