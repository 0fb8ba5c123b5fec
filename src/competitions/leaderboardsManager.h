#pragma once

#include "competitions/BoardLists.h"
#include "competitions/PrizeTable.h"

namespace pinvale {

/// Writes the statistics, shows the leaderboards, and knows who holds the records.
class leaderboardsManager : public Manager {
public:
    static inline Ref<leaderboardsManager> instance;

    static constexpr const char* dailyStatistic = "Daily Speedrun ms";
    static constexpr const char* classicStatistic = "Highscore";

    std::string speedrunLeaderboardID; ///< Names the board of the published speedrun in play or on view.
    std::string speedrunStatistic() const { return "Speedrun" + speedrunLeaderboardID; }

    void onStart() override;
    void onFrame() override;

    // Writing (leaderboardsManager_submit.cpp). A run's score is minus its time in hundredths. A `firstTry` is sent
    // once more if it fails. Without a success action, the board is read again a little later.

    void SubmitScore(int playerScore, Action successAction, Action failureAction, bool firstTry);
    void SubmitSpeedrunScore(int playerScore, Action successAction, Action failureAction, bool firstTry);
    /// Does nothing while signed out.
    void SubmitScoreClassic(int score, Action successAction, Action failureAction, bool firstTry);
    /// After a rise in rank, it first takes the player off the board below. Fails at once while unranked.
    void SubmitRankScore(int playerScore, Action successAction, Action failureAction, bool firstTry);

    // One panel shows the daily board, that of a published speedrun, or that of the player's rank

    Ref<Object> dailyLeaderboardPanel;
    BoardLists runLists;
    Ref<Object> prevWinnerContent;
    Template scoreFieldPrefab, scoreRankFieldPrefab;
    Ref<Object> leaderboardTop10Text, leaderboardRankTitle, yesterdaysWinnerText;
    Ref<Object> littleCrown, againButton, discordObject;
    Ref<Object> runResult; ///< Holds what the play controller tells of a daily run that has just ended.
    Ref<Button> creditsButton, crownLeaderboardButton1;
    /// On the daily card of the speedrun grid, and among the trophies: the second leads back to them.
    Ref<Button> displayLeaderboardButton, displayLeaderboardButtonStart;
    Ref<Button> displayRanksLeaderboardButton; ///< The wallet's rank badge.
    BusyLook dailyButtonsBusy, rankButtonBusy;

    /// Closing a board that is `overMenu` leads back there, not to the speedruns.
    void tryOpeningLeaderboardsPanel(bool overMenu = false);
    void TryOpenRankLeaderboardPanel();
    /// After a run (`fromGame`), these two leave the board to be filled once the score is written.
    void openLeaderboardPanel(bool fromGame);
    void openSpeedrunLeaderboardPanel(bool fromGame);
    void openRankLeaderboardPanel();

    // Their rows appear only if that board is on show when the answer comes.
    void RequestLeaderboard();
    void RequestSpeedrunLeaderboard();
    void RequestRankLeaderboard();

    /// How the player's place on the daily board has changed, outside the top ten.
    Ref<Image> rankingArrowImg; ///< Drawn pointing right.
    Ref<Text> rankingChangeText;
    Color positiveRankingColor, negativeRankingColor;

    std::array<int, BoardLists::topCount> prizes{}; ///< Coins by place.
    void SetPrizes(const PrizeTable& prizeTable);

    Ref<Object> creditsPanel, creditsParentTransform;
    Ref<Button> closeCreditsButton;
    Template creditsTextPrefab;
    void openCredits();

    // The daily period

    TimePoint ugcTime; ///< When the daily speedrun was published.
    int durationInHours = 24;
    Ref<Text> endsInTimeText, endsInTimeText2; ///< The second lacks the lead-in.

    /// Restarts the countdown to the end of the period.
    void setEndsInTime();
    /// The same for the period that began at `published`, if that is known.
    void beginPeriod(std::optional<TimePoint> published);

    // The crown and classic boards, and the record holders (leaderboardsManager_records.cpp)

    Ref<Object> crownLeaderboardPanel, classicLeaderboardPanel;
    Ref<Button> crownLeaderboardButton2, closeCrownLeaderboardBtn;    ///< Among the trophies, and the board's own.
    Ref<Button> classicLeaderboardButton, closeClassicLeaderboardBtn; ///< In the classic menu, and the board's own.
    BoardLists crownLists, classicLists;
    void openCrownLeaderboardPanel();
    void openClassicLeaderboardPanel();

    // Display names; empty until read.
    std::string classicRecordHolderName;
    std::string dailyRecordHolderName;
    Ref<Object> crownObject, bigCrownObject; ///< Of the daily and the classic record, by the player's own name.

    /// Refreshes the record holders, a little later.
    void GetRecordHolderBothAfterTime();
    void GetRecordHolderClassic(bool requestBoth);
    void SetCrowns(const std::string& username);

private:
    enum class View { Daily, Speedrun, Rank };

    void DeletePreviousRankScore(Action successAction, Action failureAction);
    void SubmitCurrentRankScore(int playerScore, Action successAction, Action failureAction, bool firstTry);
    Action orLater(Action action, float delay, void (leaderboardsManager::*reload)());

    void showView(View view, bool fromGame);
    bool shows(View view) const { return view_ == view && dailyLeaderboardPanel->isActive(); }
    void clearUI();
    void endLoading(bool hasRecord);
    void addTimeRow(Ref<Object> list, const online::BoardRow& row, bool withPrize) const;
    void showTopTimes(const online::Board& board);
    std::optional<int> showTimesAround(const online::Board& board) const;
    void addRankRows(Ref<Object> list, const online::Board& board) const;
    void DisplayLeaderboard(const online::Board& board);
    void RequestPreviousWinner(std::uint32_t version, bool displayAroundLeaderboard);
    void RequestLeaderboardAroundPlayer();
    online::OnError dailyError();
    void updateMyRanking(int newRanking);
    void setEndsInTimeText();

    void requestScores(const std::string& statistic, const BoardLists& lists);
    void GetRecordHolderDaily();
    bool takeRecordHolder(const online::Board& board, std::string& holderName);
    bool takeClassicRecord(const online::Board& board);

    View view_ = View::Daily;
    int myRanking = 0;    ///< 0 until one is seen.
    float endsInTime = 0; ///< Seconds.
    std::optional<int> secondsShown_;
};

} // namespace pinvale
