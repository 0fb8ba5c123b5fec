#pragma once

#include "competitions/RecordBar.h"

namespace pinvale {

/// The records and achievements of a platform's own game centre. The desktop has none, so its reports go nowhere; the
/// game's competitions run on the online service (leaderboardsManager).
class LeaderboardManager : public Manager {
public:
    static inline Ref<LeaderboardManager> instance;

    int worldRecord_ = 0; ///< The top classic score; 0 for none known.
    int myRecord_ = 0;    ///< The player's best classic score.
    int myRank_ = 0;      ///< On the classic board; 0 when not known.
    RecordBar recordBar;

    /// Draws the bar with the player's best score as it stands.
    void setNodge();
    void onStart() override { setNodge(); }

    void ReportScoreSpeedrun(std::int64_t /*score*/, int /*speedrunMode*/) {}
    void ReportScoreVampireSpeedrun(std::int64_t /*score*/) {}
    void ReportScoreChristmasSpeedrun(std::int64_t /*score*/) {}
    void ReportScoreAttempt(std::int64_t /*score*/, int /*speedrunMode*/) {}
    void ReportScoreNoFail(std::int64_t /*score*/) {}
    void ReportScoreLevelsSolved(std::int64_t /*score*/) {}
    void updateAllSolvedAcievement(float /*progress*/) {}
    void checkLeaderboardStats() {}
};

} // namespace pinvale
