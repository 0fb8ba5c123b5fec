#pragma once

#include "backend/UGCSpeedrun.h"
#include "competitions/BoardLists.h"

namespace pinvale {

/// What starting the daily speedrun and starting a published one share: their levels, and the record to beat.
class SpeedrunStarter : public Manager {
public:
    int recordTime = 0; ///< Hundredths; it paces the chaser. 0 until a record has been read.
    std::string recordHolderDisplayName;

    /// Takes the first row as the record. An empty board leaves the last one standing.
    void takeRecord(const online::Board& board);

protected:
    // Both end the busy look and stop there when they fail.

    /// Answers the levels in the order of their ids, among which one may occur twice.
    static void fetchLevels(const std::vector<std::string>& levelIDs, const BusyLook& busy,
                            online::OnSuccess<BackEnd::UGCLevels> onLevels);
    void readRecord(const std::string& statistic, const BusyLook& busy, Action startRun);

    static void refuse(const std::string& message, const BusyLook& busy);
};

} // namespace pinvale
