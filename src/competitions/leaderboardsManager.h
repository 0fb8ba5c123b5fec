#pragma once

#include "competitions/PrizeTable.h"
#include "platform/Platform.h"

namespace pinvale {

/// Writes the statistics and shows the leaderboards.
class leaderboardsManager : public Manager {
public:
    static inline Ref<leaderboardsManager> instance;

    int durationInHours = 24; ///< Of a daily period.

    /// Does nothing while signed out.
    void SubmitScoreClassic(int score, Action successAction, Action failureAction, bool firstTry);
    /// Reports the total XP to the statistic of the player's rank. Either action may be empty.
    void SubmitRankScore(int playerScore, Action successAction, Action failureAction, bool firstTry);

    // Display names; empty until read.
    std::string classicRecordHolderName;
    std::string dailyRecordHolderName;

    TimePoint ugcTime;                 ///< When the daily speedrun was published.
    std::string speedrunLeaderboardID; ///< Names the board of a published speedrun.

    /// Restarts the countdown to the end of the daily period.
    void setEndsInTime();
    void SubmitSpeedrunScore(int playerScore, Action successAction, Action failureAction, bool firstTry);
    void openLeaderboardPanel(bool fromGame);
    void openSpeedrunLeaderboardPanel(bool fromGame);

    void SetPrizes(const PrizeTable& prizeTable);
    /// Refreshes the record holders, a little later.
    void GetRecordHolderBothAfterTime();
};

} // namespace pinvale
