/*
 * Loads a speedrun's levels, then reads the time to beat and lets the run start, for the managers
 * built on this class. Both reads answer through callbacks. fetchLevels leaves the busy look on
 * when it succeeds, for the caller to go on under; readRecord turns it off on either answer.
 */
#include "competitions/SpeedrunStarter.h"

#include "backend/BackEndManager.h"
#include "competitions/dailySpeedrunManager.h"
#include "shell/Messages.h"

#include <set>

namespace pinvale {

void SpeedrunStarter::takeRecord(const online::Board& board) {
    if (board.rows.empty()) return;
    recordTime = hundredthsOf(board.rows.front());
    recordHolderDisplayName = nameOf(board.rows.front());
    // The name goes to the daily manager's text, whichever object takes the record.
    dailySpeedrunManager::instance->crownNameText->text = recordHolderDisplayName;
}

void SpeedrunStarter::fetchLevels(const std::vector<std::string>& levelIDs, const BusyLook& busy,
                                  online::OnSuccess<BackEnd::UGCLevels> onLevels) {
    const auto refuseRun = [busy] { refuse("something went wrong, no levels found", busy); };
    if (levelIDs.empty()) return refuseRun();

    // Holds its own copy of levelIDs, since the caller's list may be gone when the answer comes.
    // One missing level refuses the whole run.
    const auto onItems = [=](const std::vector<online::Item>& items) {
        const BackEnd::UGCLevels found = BackEnd::levelsOf(items);
        BackEnd::UGCLevels ordered;
        for (const std::string& id : levelIDs) {
            const auto level = std::ranges::find(found, id, &BackEnd::UGCLevel::itemID);
            if (level == found.end()) return refuseRun();
            ordered.push_back(*level);
        }
        onLevels(ordered);
    };
    // A repeated id is asked for once and put back above: for A, B, A the request holds A and B,
    // and the answer gives A, B, A.
    const std::set<std::string> distinct(levelIDs.begin(), levelIDs.end());
    BackEnd::BackEndManager::instance->GetItems({distinct.begin(), distinct.end()}, onItems,
                                                [busy](const online::Error&) { refuse("something went wrong", busy); });
}

void SpeedrunStarter::readRecord(const std::string& statistic, const BusyLook& busy, Action startRun) {
    const auto onBoard = [=, this](const online::Board& board) {
        // An empty board still starts the run, against the record that stood before.
        takeRecord(board);
        busy.show(false);
        startRun();
    };
    readTop(statistic, 1, onBoard, [busy](const online::Error& error) {
        logBoardError(error);
        busy.show(false);
    });
}

void SpeedrunStarter::refuse(const std::string& message, const BusyLook& busy) {
    messages::error(message);
    busy.show(false);
}

} // namespace pinvale
