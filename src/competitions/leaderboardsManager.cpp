/*
 * Runs the one panel that shows the daily board, that of a published speedrun or that of the
 * player's rank, along with the credits and the countdown. Opening a board sets view_ and empties
 * the lists; a request then reads the top rows and, if the player is not among them, the rows
 * around the player. Answers come later, when the panel may be closed or show another board, so
 * the callbacks check this before they add rows. On the daily board the reads form a chain: top,
 * previous winner, surroundings. onFrame runs the countdown that beginPeriod starts.
 */
#include "competitions/leaderboardsManager.h"

#include "backend/SignInGate.h"
#include "backend/UGCManager.h"
#include "competitions/ScoreFieldRank.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/scoreField.h"
#include "competitions/speedrunManager.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/Messages.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale {

// Opening

void leaderboardsManager::tryOpeningLeaderboardsPanel(bool overMenu) {
    // rankPanel is set only once the gate lets the player in, so a failed sign-in does not change
    // where closing leads.
    const auto open = [this, overMenu] {
        Movement2::instance->rankPanel = overMenu;
        openLeaderboardPanel(false);
    };
    BackEnd::SignInGate{.onReady = open, .showBusy = [this](bool busy) { dailyButtonsBusy.show(busy); }}.enter();
}

void leaderboardsManager::TryOpenRankLeaderboardPanel() {
    // Shows its own message, since all it hands the gate is true or false.
    const auto isRanked = [] {
        const bool ranked = CurrencyManager::Instance->GetCurrentRank() > 0;
        if (!ranked) messages::error("You are currently unranked");
        return ranked;
    };
    BackEnd::SignInGate{.onReady = [this] { openRankLeaderboardPanel(); },
                        .showBusy = [this](bool busy) { rankButtonBusy.show(busy); },
                        .mayEnter = isRanked,
                        .signedOutMessage = "Failed to get the leaderboard, check your internet connection.",
                        .serviceOffMessage = "The server is temporary disabled",
                        .needsName = true,
                        .nameNeededMessage = "You have to enter a username"}
        .enter();
}

void leaderboardsManager::openLeaderboardPanel(bool fromGame) {
    showView(View::Daily, fromGame);
    // A curator's trial writes no score, so nothing else would fill the board.
    if (fromGame && Movement2::instance->myPickDailySpeedrun) RequestLeaderboard();
    // After a run the countdown stays hidden here until the daily manager's SubmitScore begins the
    // period again.
    if (fromGame) return;

    const auto daily = std::make_shared<BackEnd::UGCSpeedrun>();
    const auto onFound = [this, daily] {
        // The daily item carries its level creators in this one text, parted by asterisks: "A*B"
        // becomes the credits of levels 1 and 2.
        Mode2LevelMenager::instance->dailySpeedrunCredits =
            split(daily->displayProperty.levelObjects, '*', EmptyPieces::Drop);
        // Must follow showView, which hides the countdown text that this shows again.
        beginPeriod(daily->creationDate);
        RequestLeaderboard();
    };
    BackEnd::UGCManager::Instance->SearchSpeedrun(daily, onFound, [this] {
        messages::error("Something went wrong");
        endLoading(false);
    });
}

void leaderboardsManager::openSpeedrunLeaderboardPanel(bool fromGame) {
    showView(View::Speedrun, fromGame);
    if (!fromGame) RequestSpeedrunLeaderboard();
}

void leaderboardsManager::openRankLeaderboardPanel() {
    Movement2::instance->rankPanel = true;
    showView(View::Rank, false);

    const int xp = CurrencyManager::Instance->xp;
    // XP is sent only if it has grown since the last report: 120 reported and 150 now sends 150,
    // while 150 and 150 goes straight to the board. The action passed below is the one for
    // failure, so the board is read even when the sending fails; after a success the submission
    // itself sees to the reading.
    if (prefs().getInt("reportedXP") >= xp) return RequestRankLeaderboard();
    SubmitRankScore(
        xp, {}, [this] { RequestRankLeaderboard(); }, true);
}

// Sets each part of the panel for the view, including those it does not use, because the same
// objects serve all three and would otherwise keep the state of the last board. The panel is shown
// last, once the old rows are gone.
void leaderboardsManager::showView(View view, bool fromGame) {
    const bool daily = view == View::Daily;
    const bool rank = view == View::Rank;
    view_ = view;
    // openCredits picks its list by this flag, so it has to be cleared for the other views too.
    Movement2::instance->dailyPanel = daily;
    (rank ? rankButtonBusy : dailyButtonsBusy).show(false);

    leaderboardTop10Text->setActive(!rank);
    leaderboardRankTitle->setActive(rank);
    // The previous winner's heading comes with the row, so a first day shows no heading over nothing.
    yesterdaysWinnerText->setActive(false);
    prevWinnerContent->setActive(daily);
    endsInTimeText->setActive(false);
    runResult->setActive(daily && fromGame);
    againButton->setActive(fromGame);
    creditsButton->setActive(!rank);
    crownLeaderboardButton1->setActive(daily && !fromGame);
    discordObject->setActive(!UIManager::instance->discordLink.empty());
    clearUI();
    dailyLeaderboardPanel->show();
}

void leaderboardsManager::clearUI() {
    runLists.clear(true);
    prevWinnerContent->destroyChildren();
    rankingArrowImg->setActive(false);
    rankingChangeText->setActive(false);
    littleCrown->hide();
}

// Ends the wait for an answer, with or without rows. The little crown appears only over a board
// that has a record.
void leaderboardsManager::endLoading(bool hasRecord) {
    runLists.loadingAnimation->hide();
    littleCrown->setActive(hasRecord);
}

// Rows of times

void leaderboardsManager::addTimeRow(Ref<Object> list, const online::BoardRow& row, bool withPrize) const {
    // Positions count from 0, places from 1: position 3 is shown as place 4 and earns prizes[3]. A
    // row beyond the table gets 0, as do rows listed without prizes.
    const int prize = withPrize && row.position < std::ssize(prizes) ? prizes.at(row.position) : 0;
    instantiate(scoreFieldPrefab, list)
        ->get<scoreField>()
        ->setScoreField(row.position + 1, nameOf(row), hundredthsOf(row), isOwn(row), true, true, prize, false);
}

void leaderboardsManager::showTopTimes(const online::Board& board) {
    // clearUI has to come first, as it hides the little crown that endLoading may show.
    clearUI();
    endLoading(!board.rows.empty());
    for (const online::BoardRow& row : board.rows) addTimeRow(runLists.topScoresContent, row, true);
}

/// Gives the player's place; nothing, and no rows, for a player without a time.
std::optional<int> leaderboardsManager::showTimesAround(const online::Board& board) const {
    const auto own = std::ranges::find_if(board.rows, isOwn);
    // The player's row can come back with the value 0, which is no time: a run of 12.34 seconds is
    // stored as -1234.
    const bool placed = own != board.rows.end() && own->value != 0;
    // Old rows go even when the player has no place, so that none are left from an earlier answer.
    runLists.aroundScoresContent->destroyChildren();
    runLists.aroundScoresContent->setActive(placed);
    if (!placed) return std::nullopt;
    for (const online::BoardRow& row : board.rows) addTimeRow(runLists.aroundScoresContent, row, false);
    return own->position + 1;
}

void leaderboardsManager::SetPrizes(const PrizeTable& prizeTable) {
    // Fills every place first and then overwrites the top three, so places 4 and below share the
    // top10 prize.
    prizes.fill(prizeTable.top10);
    prizes[0] = prizeTable.firstPlace;
    prizes[1] = prizeTable.secondPlace;
    prizes[2] = prizeTable.thirdPlace;
}

// The daily board

void leaderboardsManager::RequestLeaderboard() {
    readTop(dailyStatistic, BoardLists::topCount, std::bind_front(&leaderboardsManager::DisplayLeaderboard, this),
            dailyError());
}

void leaderboardsManager::DisplayLeaderboard(const online::Board& board) {
    // Both records are taken before the check on the view, so the crowns and the time to beat stay
    // current even if the panel has been closed.
    takeRecordHolder(board, dailyRecordHolderName);
    dailySpeedrunManager::instance->takeRecord(board);
    if (!shows(View::Daily)) return;
    showTopTimes(board);
    // The board of the period before has the next lower version: with 8 on show, the winner comes
    // from 7. The player's surroundings are wanted only if the top rows lack the player, and are
    // read once the winner has arrived.
    RequestPreviousWinner(board.version - 1, !hasOwnRow(board));
}

void leaderboardsManager::RequestPreviousWinner(std::uint32_t version, bool displayAroundLeaderboard) {
    const auto DisplayWinner = [=, this](const online::Board& board) {
        if (!shows(View::Daily)) return;
        prevWinnerContent->destroyChildren();
        yesterdaysWinnerText->setActive(!board.rows.empty());
        if (!board.rows.empty()) addTimeRow(prevWinnerContent, board.rows.front(), false);
        if (displayAroundLeaderboard) RequestLeaderboardAroundPlayer();
    };
    // Asks for a single row, from position 0, of that earlier version.
    onlineService().getLeaderboard(dailyStatistic, 0, 1, version, DisplayWinner, dailyError());
}

void leaderboardsManager::RequestLeaderboardAroundPlayer() {
    const auto DisplayLeaderboardAroundThePlayer = [this](const online::Board& board) {
        if (!shows(View::Daily)) return;
        if (const auto place = showTimesAround(board)) updateMyRanking(*place);
    };
    readAroundPlayer(dailyStatistic, DisplayLeaderboardAroundThePlayer, dailyError());
}

online::OnError leaderboardsManager::dailyError() {
    return [this](const online::Error& error) {
        logBoardError(error);
        // A daily read that fails late must not end the loading of another board.
        if (shows(View::Daily)) endLoading(false);
    };
}

void leaderboardsManager::updateMyRanking(int newRanking) {
    // A smaller place is better, so a rise is positive: from 15 to 12 gives 3, and from 12 to 15
    // gives -3. The first place seen has nothing to compare with and counts as no change, which
    // hides both arrow and number.
    const int change = myRanking == 0 ? 0 : myRanking - newRanking;
    myRanking = newRanking;
    rankingChangeText->text = std::to_string(change);
    rankingChangeText->color = rankingArrowImg->color = change > 0 ? positiveRankingColor : negativeRankingColor;
    // Turns the arrow, which is drawn pointing right, a quarter one way for a rise and the other
    // way for a fall.
    rankingArrowImg->object()->setLocalAngle(change > 0 ? 90 : -90);
    rankingArrowImg->setActive(change != 0);
    rankingChangeText->setActive(change != 0);
}

// The board of a published speedrun

void leaderboardsManager::RequestSpeedrunLeaderboard() {
    // speedrunStatistic() follows speedrunLeaderboardID, which may change while the answer is on
    // its way. The name asked for is kept and compared, so the rows and record of one speedrun are
    // not taken for those of another.
    const std::string statistic = speedrunStatistic();
    const auto isShown = [=, this] { return shows(View::Speedrun) && statistic == speedrunStatistic(); };
    const auto DisplaySpeedrunLeaderboard = [=, this](const online::Board& top) {
        // Needs the same speedrun but not an open panel, so the record is updated even when no
        // rows are drawn.
        if (statistic == speedrunStatistic()) speedrunManager::instance->takeRecord(top);
        if (!isShown()) return;
        showTopTimes(top);
        if (hasOwnRow(top)) return;
        readAroundPlayer(statistic, [=, this](const online::Board& around) {
            if (isShown()) showTimesAround(around);
        });
    };
    readTop(statistic, BoardLists::topCount, DisplaySpeedrunLeaderboard);
}

// The rank board

void leaderboardsManager::RequestRankLeaderboard() {
    // Kept for both reads, so that a rise in rank between them does not mix two boards.
    const std::string statistic = CurrencyManager::Instance->GetCurrentRankID();
    const auto DisplayRankLeaderboard = [=, this](const online::Board& top) {
        if (!shows(View::Rank)) return;
        runLists.clear(false);
        addRankRows(runLists.topScoresContent, top);
        if (hasOwnRow(top)) return;
        readAroundPlayer(statistic, [this](const online::Board& around) {
            if (!shows(View::Rank)) return;
            // Without a row of the player's own, the lower list is not shown here.
            if (hasOwnRow(around)) runLists.aroundScoresContent->show();
            addRankRows(runLists.aroundScoresContent, around);
        });
    };
    readTop(statistic, BoardLists::topCount, DisplayRankLeaderboard);
}

void leaderboardsManager::addRankRows(Ref<Object> list, const online::Board& board) const {
    list->destroyChildren();
    for (const online::BoardRow& row : board.rows) {
        if (row.value <= 0) continue; // Has moved up to the next rank.
        instantiate(scoreRankFieldPrefab, list)
            ->get<ScoreFieldRank>()
            ->setScoreField(row.position + 1, nameOf(row), row.value, isOwn(row));
    }
}

// Credits and the countdown

void leaderboardsManager::openCredits() {
    const Mode2LevelMenager& levels = *Mode2LevelMenager::instance;
    creditsPanel->show();
    creditsParentTransform->destroyChildren();
    // Levels are numbered from 1 in the order of the names.
    int number = 0;
    for (const std::string& creator :
         Movement2::instance->dailyPanel ? levels.dailySpeedrunCredits : levels.speedrunCredits) {
        instantiate(creditsTextPrefab, creditsParentTransform)->getBelow<Text>()->text =
            fmt::format("level {}: {}", ++number, creator);
    }
}

void leaderboardsManager::beginPeriod(std::optional<TimePoint> published) {
    // An unknown date keeps the period already known; the countdown is worked out anew and shown
    // either way.
    ugcTime = published.value_or(ugcTime);
    setEndsInTime();
}

void leaderboardsManager::setEndsInTime() {
    endsInTime = secondsUntilEnd(ugcTime, durationInHours);
    endsInTimeText->setActive(true);
}

void leaderboardsManager::onStart() {
    speedrunViewCreator::addGridTap(*displayLeaderboardButton, [this] { tryOpeningLeaderboardsPanel(); });
    addClick(*displayLeaderboardButtonStart, [this] { tryOpeningLeaderboardsPanel(true); });
    addClick(*displayRanksLeaderboardButton, [this] { TryOpenRankLeaderboardPanel(); });
    addClick(*creditsButton, [this] { openCredits(); });
    addClick(*closeCreditsButton, [this] { creditsPanel->hide(); });
    for (const Ref<Button>& button : {crownLeaderboardButton1, crownLeaderboardButton2}) {
        addClick(*button, [this] { openCrownLeaderboardPanel(); });
    }
    addClick(*closeCrownLeaderboardBtn, [this] { crownLeaderboardPanel->hide(); });
    addClick(*classicLeaderboardButton, [this] { openClassicLeaderboardPanel(); });
    addClick(*closeClassicLeaderboardBtn, [this] { classicLeaderboardPanel->hide(); });
}

void leaderboardsManager::onFrame() {
    countDown(endsInTime);
    // Follows the countdown directly, so the text reflects the time left in this frame.
    setEndsInTimeText();
}

void leaderboardsManager::setEndsInTimeText() {
    // Stands for a period that has run out, and differs from 0, which is still shown as a time
    // during the last second.
    constexpr int over = -1;
    const int left = endsInTime > 0 ? truncateToInt(endsInTime) : over;
    // Writes the texts only when the whole second changes: 59.9 and 59.2 both give 59.
    // secondsShown_ starts empty and equals no number, so the first frame always writes.
    if (std::exchange(secondsShown_, left) == left) return;
    endsInTimeText->text = left == over ? "almost ended" : "ends in " + scoreField::returnTimeText(left);
    endsInTimeText2->text = left == over ? "few minutes" : scoreField::returnTimeText(left);
}

} // namespace pinvale
