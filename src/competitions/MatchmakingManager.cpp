/*
 * Runs a search for an opponent: a ticket is filed and then polled on a timer, and a match becomes
 * a room that one side creates and the other joins. FindMatch starts the search, onFrame drives
 * the polls and the delayed join, and the service's replies arrive through callbacks. setSearching
 * resets the search's state at its start and its end. An empty ticketId means that no ticket has
 * been confirmed yet. After a match isPolling is false while searching stays true, so the two
 * flags cannot stand in for each other.
 */
#include "competitions/MatchmakingManager.h"

#include "backend/BackEndManager.h"
#include "backend/RetryOnce.h"
#include "competitions/ChallangeManager.h"
#include "economy/shop.h"
#include "economy/skin.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"

namespace pinvale::BackEnd {

void MatchmakingManager::onStart() {
    bindClick(*findMatchButton, [this] { FindMatch(); });
    bindClick(*nextMatchButton, [this] { ChangeMatch(1); });
    bindClick(*prevMatchButton, [this] { ChangeMatch(-1); });
    bindClick(*stopSearchButton, [this] { StopSearch(); });
    showSearching(false);
}

namespace {

constexpr const char* gaveUpText = "No opponent found, try again later";
constexpr const char* failedText = "Something went wrong, please try again";

} // namespace

void MatchmakingManager::onFrame() {
    if (isPolling && countUp(pollTimer, matchData.pollTime)) {
        pollTimer = 0;
        CheckTicket(false);
    }
    // Kept outside the polling test, because onMatch sets this timer after isPolling has been
    // cleared.
    if (countDown(joinTimer)) ChallangeManager::Instance->JoinRoom(roomID);
}

void MatchmakingManager::ChangeMatch(int dir) {
    // Without queues last is -1, and the early return keeps the clamp's bounds in order. With
    // three queues last is 2, so a step of 1 from index 2 gives 3 and is clamped back to 2. A dir
    // of 0 redraws the current queue and its arrows.
    const int last = static_cast<int>(matchData.matches.size()) - 1;
    if (last < 0) return;
    currentMatchIndex = std::clamp(currentMatchIndex + dir, 0, last);
    const std::int64_t fee = matchData.matches[currentMatchIndex].second;
    entryText->text = fmt::format("Entry fee: {}", fee);
    // The prize is both players' fees: an entry of 50 shows a prize of 100.
    prizeText->text = fmt::format("Prize: {}", 2 * fee);
    prevMatchButton->setActive(!searching && currentMatchIndex > 0);
    nextMatchButton->setActive(!searching && currentMatchIndex < last);
}

void MatchmakingManager::FindMatch() {
    if (searching || !isEnabledByServer()) return;
    // The queue and fee are copied for the whole search, since later reads and the cancel must
    // name the queue in which the ticket was filed.
    std::tie(queueName, fee_) = matchData.matches[currentMatchIndex];
    if (!ChallangeManager::walletCovers(fee_, roomID, "Match")) return;
    setSearching(true);
    playerAnimationRight->StartAnimation();
    fileTicket();
}

// The empty ticketId makes late replies about an old ticket fail the stillOpen test, and a zero
// joinTimer calls off a pending join. searching is set before ChangeMatch(0), which reads it to
// hide or show the arrows.
void MatchmakingManager::setSearching(bool on) {
    searching = on;
    isPolling = cancelWhenFiled_ = cancelAsked_ = stayOnCancel_ = false;
    showSearching(on);
    joinTimer = 0;
    ticketId.clear();
    findMatchButton->interactable = !on;
    ChallangeManager::Instance->privateButton->setActive(!on);
    gameStatusText->setActive(false);
    ChangeMatch(0);
}

void MatchmakingManager::fileTicket() {
    constexpr int everyonesRank = 1200;
    const BackEndManager& player = *BackEndManager::instance;
    // The room index travels with the ticket, so that the joiner can build the host's room id from
    // it in onMatch. It is only computed here, not stored.
    const online::PlayerAttributes attributes{
        nextRoomIndex(prefs().getInt(roomIndexKey), ChallangeManager::Instance->roomWindow),
        player.playerTitleDisplayName.value_or(""), shop::Instance->selectedSkin->itemID, everyonesRank};
    // A cancel that comes before the service has answered has no ticket to name, so it waits in
    // cancelWhenFiled_ and is carried out here. isPolling has to be set first, or stillOpen would
    // drop the reply to that check.
    const auto onFiled = [this](const std::string& id) {
        ticketId = id;
        pollTimer = 0;
        isPolling = true;
        if (cancelWhenFiled_) CheckTicket(true);
    };
    // Filing again is safe: the service retires a player's older unmatched ticket when a new one comes.
    const online::TicketRequest request{{player.entityID, player.entityType}, attributes, queueName};
    retryOnce([request, onFiled](online::OnError onError) { onlineService().createTicket(request, onFiled, onError); },
              [this](const online::Error& error) {
                  logging::warning("Failed to create ticket: {}", error.message);
                  endSearchSaying(failedText);
              });
}

void MatchmakingManager::StopSearch() {
    // cancelAsked_ blocks a second request until the first has failed or the search has ended.
    if (!searching || cancelAsked_) return;
    stayOnCancel_ = true;
    CheckTicket(true);
}

// A cancel also reads the ticket first, because it may have been matched since the last poll.
void MatchmakingManager::CheckTicket(bool canceling) {
    if (canceling) {
        cancelAsked_ = true;
        stopSearchButton->interactable = false;
    }
    if (ticketId.empty()) {
        cancelWhenFiled_ = canceling;
        return;
    }
    // Two reads may be under way at once; only the first to find the search still open acts.
    const auto stillOpen = [this, asked = ticketId] { return isPolling && ticketId == asked; };
    const auto onRead = [=, this](const online::Ticket& ticket) {
        if (stillOpen()) onTicket(ticket, canceling);
    };
    // The ticket and queue are held by value, so the request keeps naming the same ones if the
    // members change meanwhile.
    retryOnce([asked = ticketId, queue = queueName,
               onRead](online::OnError onError) { onlineService().getTicket(asked, queue, onRead, onError); },
              [=, this](const online::Error&) {
                  if (stillOpen()) endSearchSaying(failedText);
              });
}

// A match takes precedence over a cancel. Polling stops before the match is fetched, so that a
// second read of the ticket fails stillOpen and cannot fetch it again.
void MatchmakingManager::onTicket(const online::Ticket& ticket, bool canceling) {
    if (ticket.status == "Matched") {
        isPolling = false;
        return GetMatch(ticket.matchId);
    }
    // A ticket gives up by itself after a while.
    if (ticket.status == "Canceled" || ticket.status == "Failed") endSearchSaying(gaveUpText);
    if (canceling) CancelTicket();
}

void MatchmakingManager::CancelTicket() {
    const bool stay = stayOnCancel_;
    if (!searching) {
        if (!stay) ChallangeManager::Instance->CloseChallanges();
        return;
    }
    // The callback tests the captured copy, because EndSearch clears stayOnCancel_ before the
    // test.
    onlineService().cancelTicket(
        ticketId, queueName,
        [this, stay] {
            EndSearch();
            if (!stay) ChallangeManager::Instance->CloseChallanges();
        },
        [this](const online::Error& error) {
            logging::warning("Failed to cancel matchmaking: {}", error.message);
            // The search goes on when the service refuses: the cancel did not stop the polling,
            // and clearing these flags lets the player ask again.
            cancelAsked_ = stayOnCancel_ = false;
            ChallangeManager::Instance->homeButton->interactable = true;
            stopSearchButton->interactable = true;
        });
}

void MatchmakingManager::GetMatch(const std::string& matchId) {
    retryOnce(
        [this, matchId, queue = queueName](online::OnError onError) {
            onlineService().getMatch(
                matchId, queue, [this](const online::Match& match) { onMatch(match); }, onError);
        },
        [this](const online::Error&) { endSearchSaying(failedText); });
}

void MatchmakingManager::onMatch(const online::Match& match) {
    if (match.members.size() != 2) return EndSearch();
    const online::MatchMember& host = match.members.front();
    // The member listed first hosts, so the roles follow from the match itself. A host at index 0
    // finds the opponent at index 1, and the joiner finds the host at index 0.
    const bool hosting = host.entityId == BackEndManager::instance->playerMasterID;
    const online::PlayerAttributes& opponent = match.members[hosting ? 1 : 0].attributes;
    rightNicknameText->text = opponent.nickname;
    playerAnimationRight->OnFound(opponent.skin);
    // Hides the controls without ending the search; searching stays true, so FindMatch refuses a
    // new one.
    showSearching(false);

    ChallangeManager::Instance->homeButton->setActive(false);
    showStatus("The game is starting soon...", false);
    if (hosting) return ChallangeManager::Instance->CreateOrDeleteRoom(fee_);
    // By then the host has polled too, and made the room.
    roomID = roomIdOf(host.entityId, std::to_string(host.attributes.roomIndex));
    // With a pollTime of 6 and a joinTime of 3 the join comes after 9 seconds. The lower bound of
    // a frame keeps the timer off zero, which stands for no pending join.
    joinTimer = std::max(matchData.pollTime + matchData.joinTime, frameSeconds);
}

void MatchmakingManager::EndSearch() {
    setSearching(false);
    ResetShuffleAnimations();
    const Ref<Button> home = ChallangeManager::Instance->homeButton;
    home->setActive(true);
    home->interactable = true;
}

void MatchmakingManager::noteOpponentLeft() {
    // The status must follow EndSearch, because setSearching hides the status line.
    EndSearch();
    showStatus("player left the game", true);
}

void MatchmakingManager::endSearchSaying(const char* status) {
    // Read before EndSearch, which clears the flag. A player who gave up gets no message.
    const bool gaveUp = cancelAsked_;
    EndSearch();
    if (!gaveUp) showStatus(status, true);
}

void MatchmakingManager::showSearching(bool shown) {
    searchingIndicator->setActive(shown);
    stopSearchButton->setActive(shown);
    // CheckTicket disables this button during a cancel, so it is enabled again for the next
    // search.
    stopSearchButton->interactable = true;
}

void MatchmakingManager::ResetShuffleAnimations() {
    playerAnimationLeft->OnFound(shop::Instance->selectedSkin->itemID);
    playerAnimationRight->Reset();
    leftNicknameText->text = BackEndManager::instance->playerTitleDisplayName.value_or("");
    rightNicknameText->text = "?";
}

void MatchmakingManager::showStatus(const char* status, bool bad) {
    gameStatusText->text = status;
    gameStatusText->color = bad ? badNewsColor : goodNewsColor;
    gameStatusText->setActive(true);
}

} // namespace pinvale::BackEnd
