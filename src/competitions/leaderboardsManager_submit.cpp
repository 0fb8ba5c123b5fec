/*
 * Sends the player's results to the online statistics behind the daily, speedrun, classic and rank
 * boards. The submit methods pass through write, and a success leads to the caller's action, a
 * delayed reload, or both. A rank score can take two writes in order: the value under the previous
 * rank is replaced first, then the current rank gets the score. The preference under
 * writtenRankKey links the two, so that a new attempt can skip the first.
 */
#include "competitions/leaderboardsManager.h"

#include "backend/BackEndManager.h"
#include "backend/RetryOnce.h"
#include "economy/CurrencyManager.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"

namespace pinvale {
namespace {

// Seconds that the service is given to rank a new value.
constexpr float reloadDelay = 1;
constexpr float rankReloadDelay = 2;

constexpr const char* writtenRankKey = "previousRankID";

void write(const std::string& statistic, int value, Action onWritten, Action onFailed, bool firstTry) {
    const auto send = [=](online::OnError onError) {
        onlineService().updateStatistic(statistic, value, {}, onWritten, onError);
    };
    const auto giveUp = [onFailed](const online::Error&) { callIfSet(onFailed); };
    // With firstTry false, a failure goes straight to onFailed; SubmitCurrentRankScore relies on
    // that to run its own retry.
    if (!firstTry) return send(giveUp);
    BackEnd::retryOnce(send, giveUp);
}

void noteRankWritten() {
    prefs().setText(writtenRankKey, CurrencyManager::Instance->GetCurrentRankID());
}

} // namespace

Action leaderboardsManager::orLater(Action action, float delay, void (leaderboardsManager::*reload)()) {
    if (action) return action;
    return [=, this] { runAfter(delay, [=, this] { std::invoke(reload, this); }); };
}

void leaderboardsManager::SubmitScore(int playerScore, Action successAction, Action failureAction, bool firstTry) {
    write(dailyStatistic, playerScore, orLater(successAction, reloadDelay, &leaderboardsManager::RequestLeaderboard),
          failureAction, firstTry);
}

void leaderboardsManager::SubmitSpeedrunScore(int playerScore, Action successAction, Action failureAction,
                                              bool firstTry) {
    write(speedrunStatistic(), playerScore,
          orLater(successAction, reloadDelay, &leaderboardsManager::RequestSpeedrunLeaderboard), failureAction,
          firstTry);
}

void leaderboardsManager::SubmitScoreClassic(int score, Action successAction, Action failureAction, bool firstTry) {
    if (!BackEnd::BackEndManager::instance->logedIn) return;
    // Unlike on the other boards, the refresh is scheduled even when the caller has an action of
    // its own.
    const auto onWritten = [this, successAction] {
        runAfter(reloadDelay, [this] { GetRecordHolderClassic(false); });
        callIfSet(successAction);
    };
    write(classicStatistic, score, onWritten, failureAction, firstTry);
}

void leaderboardsManager::SubmitRankScore(int playerScore, Action successAction, Action failureAction, bool firstTry) {
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    if (wallet.GetCurrentRank() == 0) return callIfSet(failureAction);

    const auto submit = [=, this] { SubmitCurrentRankScore(playerScore, successAction, failureAction, firstTry); };
    // Rank 1 has no lower rank to clear, and a stored ID equal to the current one means that the
    // clearing is done. After a rise from rank 2 to 3 the stored ID still differs, so the old
    // value is replaced first.
    if (wallet.GetCurrentRank() == 1 || prefs().getText(writtenRankKey) == wallet.GetCurrentRankID()) return submit();
    DeletePreviousRankScore(submit, failureAction);
}

void leaderboardsManager::DeletePreviousRankScore(Action successAction, Action failureAction) {
    constexpr int offTheBoard = -1;
    const auto onWritten = [successAction] {
        // Noted before the score is sent, so that a retry of the score does not clear the old rank
        // again.
        noteRankWritten();
        successAction();
    };
    write(CurrencyManager::Instance->GetPreviousRankID(), offTheBoard, onWritten, failureAction, true);
}

void leaderboardsManager::SubmitCurrentRankScore(int playerScore, Action successAction, Action failureAction,
                                                 bool firstTry) {
    const auto onWritten = [then =
                                orLater(successAction, rankReloadDelay, &leaderboardsManager::RequestRankLeaderboard)] {
        prefs().setInt("reportedXP", CurrencyManager::Instance->xp);
        noteRankWritten();
        then();
    };
    // The retry starts from the top, as the rank may have risen meanwhile.
    const Action retry = [=, this] { SubmitRankScore(playerScore, successAction, failureAction, false); };
    // write gets false because the retry is arranged here; the second round passes failureAction
    // instead, which ends the chain.
    write(CurrencyManager::Instance->GetCurrentRankID(), playerScore, onWritten, firstTry ? retry : failureAction,
          false);
}

} // namespace pinvale
