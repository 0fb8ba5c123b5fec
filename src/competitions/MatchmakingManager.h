#pragma once

#include "competitions/MatchData.h"
#include "competitions/playerShuffleAnimation.h"
#include "platform/Platform.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale::BackEnd {

/// Pairs the player with a stranger for a two-player room.
class MatchmakingManager : public Manager {
public:
    static inline Ref<MatchmakingManager> Instance;

    MatchData matchData;
    bool searching = false; ///< From the press on Find until the search or its room has ended.

    Ref<playerShuffleAnimation> playerAnimationLeft, playerAnimationRight;
    Ref<Text> leftNicknameText, rightNicknameText, gameStatusText, entryText, prizeText;
    Ref<Button> findMatchButton, nextMatchButton, prevMatchButton;
    Ref<Object> searchingIndicator;    ///< Shown from the press on Find until an opponent is found or the search ends.
    Ref<Button> stopSearchButton;      ///< Gives the search up and stays on the screen.
    Color goodNewsColor, badNewsColor; ///< Of the status line.

    bool isEnabledByServer() const { return matchData.matchEnabled && !matchData.matches.empty(); }

    /// Selects the queue `dir` places on, or the nearest that exists.
    void ChangeMatch(int dir);
    void FindMatch();
    /// With `canceling`, a search that has not been matched is given up and the versus screen closes.
    void CheckTicket(bool canceling);
    /// Gives up a search that has not been matched, and stays on the versus screen.
    void StopSearch();
    void EndSearch();
    /// Ends the search, and says why.
    void noteOpponentLeft();

    void onStart() override;
    void onFrame() override;

private:
    void setSearching(bool on);
    void ResetShuffleAnimations();
    void showStatus(const char* status, bool bad);
    /// Ends a search that the player did not give up, and says why.
    void endSearchSaying(const char* status);
    void showSearching(bool shown);
    void fileTicket();
    void onTicket(const online::Ticket& ticket, bool canceling);
    void GetMatch(const std::string& matchId);
    void onMatch(const online::Match& match);
    void CancelTicket();

    int currentMatchIndex = 0;
    std::string queueName; ///< These four belong to the running search.
    int fee_ = 0;
    std::string ticketId;
    bool cancelWhenFiled_ = false;
    bool cancelAsked_ = false;  ///< The player gave the search up.
    bool stayOnCancel_ = false; ///< And by the stop button, not by the way home.
    bool isPolling = false;
    float pollTimer = 0;
    float joinTimer = 0;
    std::string roomID; ///< The room to join.
};

} // namespace pinvale::BackEnd
