/*
 * Gives the competition screens their common tools: emptying lists, showing a busy state, asking
 * for leaderboard rows and reading them. The two read functions pass the service's answer straight
 * to the caller's callbacks and keep no state.
 */
#include "competitions/BoardLists.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "platform/services/OnlineService.h"
#include "shell/ObjectLists.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {

void BoardLists::clear(bool loading) const {
    topScoresContent->destroyChildren();
    aroundScoresContent->destroyChildren();
    loadingAnimation->setActive(loading);
}

void BusyLook::show(bool busy) const {
    setAllActive(spinners, busy);
    setAllActive(icons, !busy);
    swipePageLogic::instance->waitPanel->setActive(busy);
}

bool isOwn(const online::BoardRow& row) {
    return row.playerId == BackEnd::BackEndManager::instance->playerAccountID;
}

bool hasOwnRow(const online::Board& board) {
    return std::ranges::any_of(board.rows, isOwn);
}

std::string nameOf(const online::BoardRow& row) {
    return row.displayName.value_or("");
}

// A stored -1234 is a run of 12.34 seconds and gives 1234. The lowest int has no positive
// counterpart, so it is raised by one before the sign is turned, which avoids overflow.
int hundredthsOf(const online::BoardRow& row) {
    return -std::max(row.value, -std::numeric_limits<int>::max());
}

void readTop(const std::string& statistic, int count, online::OnSuccess<online::Board> onBoard,
             online::OnError onError) {
    onlineService().getLeaderboard(statistic, 0, count, {}, std::move(onBoard), std::move(onError));
}

void readAroundPlayer(const std::string& statistic, online::OnSuccess<online::Board> onBoard, online::OnError onError) {
    onlineService().getLeaderboardAroundPlayer(statistic, BoardLists::aroundCount, {}, std::move(onBoard),
                                               std::move(onError));
}

void logBoardError(const online::Error& error) {
    logging::warning("Something went wrong with your API call. Here's some debug information: {}", error.report);
}

// A 24-hour period that began 23 hours ago gives 3600. The result turns negative once the period
// is over, so callers must expect that.
float secondsUntilEnd(TimePoint start, int hours) {
    const std::chrono::duration<double> age = BackEnd::UGCManager::Instance->backendTime - start;
    return static_cast<float>((std::chrono::hours(hours) - age).count());
}

} // namespace pinvale
