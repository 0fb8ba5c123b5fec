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

    bool isEnabledByServer() const { return matchData.matchEnabled && !matchData.matches.empty(); }

    /// Selects the queue `dir` places on, or the nearest that exists.
    void ChangeMatch(int dir);
    void FindMatch();
    /// With `canceling`, a search that has not been matched is given up and the versus screen closes.
    void CheckTicket(bool canceling);
    void EndSearch();
    /// Ends the search, and says why.
    void noteOpponentLeft();

    void onStart() override;
    void onFrame() override;

private:
    void setSearching(bool on);
    void ResetShuffleAnimations();
    void showStatus(const char* status);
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
    bool isPolling = false;
    float pollTimer = 0;
    float joinTimer = 0;
    std::string roomID; ///< The room to join.
};

} // namespace pinvale::BackEnd
