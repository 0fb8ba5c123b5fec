/*
 * Lets a classic score pull the pin of the same number on a daily board, and pays what the board
 * gives. CheckDailyReward decides whether the pin can be pulled and starts GoToDailyReward, which
 * pulls it, saves the day and mask to the player's data and shows the board.
 * OnDailyRewardAnimationEnd then brings the room back, starts a new run and holds the prize until
 * it is claimed or doubled. BallLouncher::gameFocus stays off from the pull until the prize panel
 * closes, or until the end of the animation when nothing was won.
 */
#include "play/MovementScript.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "economy/ClassicRewardManager.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "play/BallLouncher.h"
#include "shell/AdMenager.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {

namespace {

constexpr const char* dayKey = "classicDailyReward";
constexpr const char* maskKey = "classicDailyMask";

const BackEnd::UserBackendProfile& profile() {
    return BackEnd::loginManager::instance->userProfileData;
}

} // namespace

bool MovementScript::CheckDailyReward(int pin) {
    if (!rewardManager->isInPlace(pin) || !BackEnd::BackEndManager::instance->logedIn || !profile().data) return false;
    const bool restored = !rewardSet && restoreBoard();
    // Asked again because restoreBoard may just have taken this pin. In that case rewardSet stays
    // false, and the next check reads the stored board again.
    if (!rewardManager->isInPlace(pin)) return false;
    rewardSet = true;
    run(GoToDailyReward(pin, restored));
    return true;
}

/// Whether the player's data holds today's board; its pins are taken when they can be read.
bool MovementScript::restoreBoard() {
    // Set before any return, since GoToDailyReward saves this date even when no board was found.
    today = std::chrono::floor<std::chrono::days>(BackEnd::UGCManager::Instance->backendTime);
    const auto* dayRecord = profile().record(dayKey);
    const auto day = dayRecord ? parseDate(dayRecord->value, DateForm::Day) : std::nullopt;
    // A board from yesterday is stale and its mask is not read; one dated today still counts.
    if (!day || today > *day) return false;
    const auto* maskRecord = profile().record(maskKey);
    if (const auto mask = maskRecord ? parseInt(maskRecord->value) : std::nullopt) rewardManager->SetPins(*mask);
    return true;
}

Sequence MovementScript::GoToDailyReward(int pin, bool restored) {
    // Hidden ahead of the rest, so the player cannot leave by it during the wait.
    homeButton->hide();
    rewardManager->ShowRewardText();
    co_await seconds(1);

    BallLouncher::gameFocus = false;
    rewardManager->ResetRewardObject();
    rewardManager->PullPin(pin, restored ? 2 : 0.5f);
    if (restored) rewardManager->OpenLoadingPanel();
    // Both records go in one call, as restoreBoard trusts the mask only beside a current day. The
    // mask is read after PullPin.
    BackEnd::BackEndManager::instance->SetUserData(
        {{dayKey, formatDate(today, DateForm::Day)}, {maskKey, std::to_string(rewardManager->mask)}});
    // Last, as this hides the ball and so ends this sequence.
    showBoard(true);
}

void MovementScript::showBoard(bool shown) {
    rewardObject->setActive(shown);
    setAllActive({homeButton, wallsObject, gamePanel, LauncherScript->object()}, !shown);
}

void MovementScript::OnDailyRewardAnimationEnd(int reward, int xpReward) {
    showBoard(false);
    Restart();
    // Overwrites any prize left from an ad that was not completed.
    classicPrize = reward;
    classicPrizeXP = xpReward;
    BallLouncher::gameFocus = reward == 0;
    if (reward == 0) return;

    classicPrizeText->text = fmt::format("+{}", reward);
    classicXPText->text = fmt::format("+{}", xpReward);
    classicPrizePanel->show();
    SoundMaker::instance->playWheelReward1();
}

void MovementScript::ClaimClassicPrize() {
    payClassicPrize(1);
}

// Choosing the ad gives up the single prize: the panel goes at once, and only a completed ad pays.
void MovementScript::DoubleClassicPrize() {
    SoundMaker::instance->playClickSound();
    AdMenager::instance->showRewardedAdFor("doubleClassic", [this] { payClassicPrize(2); });
    closeClassicPrizePanel();
}

void MovementScript::payClassicPrize(int factor) {
    if (classicPrize == 0) return;
    // The exchange empties the prize as it is paid, so a second call stops at the check above. The
    // factor leaves the XP alone: 20 with 5 XP doubles to 40 with 5 XP.
    CurrencyManager::Instance->ClaimPrize(factor * std::exchange(classicPrize, 0), counterText->object(), true, false,
                                          false, classicPrizeXP, "");
    SoundMaker::instance->playClickSound();
    closeClassicPrizePanel();
}

void MovementScript::closeClassicPrizePanel() {
    classicPrizePanel->hide();
    BallLouncher::gameFocus = true;
}

} // namespace pinvale
