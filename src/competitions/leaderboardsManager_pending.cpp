// clang-format off
#include "competitions/leaderboardsManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void leaderboardsManager::SubmitScoreClassic(int score, Action successAction, Action failureAction, bool firstTry) {} // PENDING
void leaderboardsManager::SubmitRankScore(int playerScore, Action successAction, Action failureAction, bool firstTry) {} // PENDING
void leaderboardsManager::setEndsInTime() {} // PENDING
void leaderboardsManager::SubmitSpeedrunScore(int playerScore, Action successAction, Action failureAction, bool firstTry) {} // PENDING
void leaderboardsManager::openLeaderboardPanel(bool fromGame) {} // PENDING
void leaderboardsManager::openSpeedrunLeaderboardPanel(bool fromGame) {} // PENDING
void leaderboardsManager::SetPrizes(const PrizeTable& prizeTable) {} // PENDING
void leaderboardsManager::GetRecordHolderBothAfterTime() {} // PENDING

} // namespace pinvale
