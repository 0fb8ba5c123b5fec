/*
 * Fills the crown and classic panels, and keeps the names of the classic and daily record holders.
 * Both panels go through requestScores, which reads the top rows and then, if the player is not
 * among them, the rows around the player. Classic answers, from the panel or from the delayed
 * refresh, pass through takeClassicRecord, which also updates the world record and the player's
 * rank. Every name taken ends in SetCrowns, so the crowns follow the latest answers.
 */
#include "competitions/leaderboardsManager.h"

#include "backend/BackEndManager.h"
#include "competitions/LeaderboardManager.h"
#include "competitions/scoreField.h"
#include "play/MovementScript.h"

namespace pinvale {
namespace {

constexpr float openingDelay = 1; ///< Seconds; a score that was just sent is on the board by then.

} // namespace

void leaderboardsManager::openCrownLeaderboardPanel() {
    crownLeaderboardPanel->show();
    crownLists.clear(true);
    runAfter(openingDelay, [this] { requestScores("Crown Leaderboard", crownLists); });
}

void leaderboardsManager::openClassicLeaderboardPanel() {
    classicLeaderboardPanel->show();
    classicLists.clear(true);
    runAfter(openingDelay, [this] { requestScores(classicStatistic, classicLists); });
}

void leaderboardsManager::requestScores(const std::string& statistic, const BoardLists& lists) {
    const bool classic = statistic == classicStatistic;
    // Serves both lists, and clears the one it gets first, so a repeated answer does not double
    // the rows.
    const auto fill = [this, classic](Ref<Object> list, const online::Board& board) {
        list->destroyChildren();
        list->show();
        for (const online::BoardRow& row : board.rows) {
            instantiate(scoreFieldPrefab, list)
                ->get<scoreField>()
                ->setScoreField(row.position + 1, nameOf(row), row.value, isOwn(row), false, false, 0, classic);
        }
    };
    // The callbacks hold copies of the lists and the statistic, since the arguments may be gone by
    // the time they run.
    const auto onError = [lists](const online::Error& error) {
        logBoardError(error);
        lists.loadingAnimation->hide();
    };
    const auto onTop = [=, this](const online::Board& board) {
        lists.clear(false);
        if (classic) takeClassicRecord(board);
        fill(lists.topScoresContent, board);
        // bind_front fixes the list now and leaves the board to be filled in by the answer.
        if (!hasOwnRow(board)) readAroundPlayer(statistic, std::bind_front(fill, lists.aroundScoresContent), onError);
    };
    readTop(statistic, BoardLists::topCount, onTop, onError);
}

void leaderboardsManager::GetRecordHolderBothAfterTime() {
    constexpr float delay = 2;
    runAfter(delay, [this] { GetRecordHolderClassic(true); });
}

void leaderboardsManager::GetRecordHolderClassic(bool requestBoth) {
    readTop(classicStatistic, 1, [this, requestBoth](const online::Board& board) {
        // The daily holder is read after the classic one, and only if the classic board had a row.
        if (takeClassicRecord(board) && requestBoth) GetRecordHolderDaily();
    });
}

// The top of the classic board is the world record that the record bars measure against; both are redrawn, as a
// run's result may be in view.
bool leaderboardsManager::takeClassicRecord(const online::Board& board) {
    if (!takeRecordHolder(board, classicRecordHolderName)) return false;
    LeaderboardManager& records = *LeaderboardManager::instance;
    records.worldRecord_ = board.rows.front().value;
    const auto own = std::ranges::find_if(board.rows, isOwn);
    // Position 4 gives rank 5; 0 means that the player is not among the rows read. Rank and record
    // are both set before the bars are redrawn from them.
    records.myRank_ = own == board.rows.end() ? 0 : own->position + 1;
    records.setNodge();
    MovementScript::instance->setNodge();
    return true;
}

void leaderboardsManager::GetRecordHolderDaily() {
    readTop(dailyStatistic, 1, [this](const online::Board& board) { takeRecordHolder(board, dailyRecordHolderName); });
}

bool leaderboardsManager::takeRecordHolder(const online::Board& board, std::string& holderName) {
    // An empty board keeps the name that was known, and tells the caller that nothing was taken.
    if (board.rows.empty()) return false;
    holderName = nameOf(board.rows.front());
    SetCrowns(BackEnd::BackEndManager::instance->playerTitleDisplayName.value_or(""));
    return true;
}

void leaderboardsManager::SetCrowns(const std::string& username) {
    // A holder's name is empty until read, so without the first test a player with no name would
    // match it and get a crown.
    const auto holds = [&](const std::string& holder) { return !username.empty() && username == holder; };
    bigCrownObject->setActive(holds(classicRecordHolderName));
    // A player who holds both records sees only the big crown.
    crownObject->setActive(holds(dailyRecordHolderName) && !holds(classicRecordHolderName));
}

} // namespace pinvale
