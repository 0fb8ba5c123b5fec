/*
 * Keeps each request for a match as a ticket row and pairs tickets whenever one is created or
 * polled, so no background task takes part. A ticket with a `match_id` is matched; without one it
 * waits until `expires` and then counts as canceled. `polled` tells whether the player is still
 * there. Both tickets of a pair carry the same `match_id`, from which `getMatch` and `wereMatched`
 * find the two players again.
 */
#include "service/rules/Matchmaking.h"

#include <algorithm>

#include "service/rules/Accounts.h"
#include "service/rules/Rooms.h"
#include "service/rules/Settings.h"
#include "service/wire/Records.h"

namespace pinvale::service::matchmaking {
namespace {

// A waiting ticket last polled ten or more seconds ago is not paired, though a later poll brings
// it back while it has not expired.
constexpr std::chrono::seconds pollPatience{10};
// Counted from the last poll, not from creation.
constexpr std::chrono::days ticketLifetime{1};
constexpr int maxWaitSeconds = 3600;
constexpr std::size_t maxAttributeBytes = 1024;

/// A player has at most one live ticket, so any two belong to different players.
void pairOldest(Context& context, const std::string& queue) {
    std::vector<std::int64_t> pair;
    for (auto row = context.store.query(
             "SELECT serial FROM tickets WHERE match_id IS NULL AND queue = ? AND expires > ? AND polled > ?"
             " ORDER BY serial LIMIT 2",
             {queue, context.now, context.now - pollPatience});
         row; row.next()) {
        pair.push_back(row.int64(0));
    }
    // A lone ticket stays as it is for a later call to pair.
    if (pair.size() < 2) return;
    // `newId` is called once for the statement, so both rows get the same id.
    context.store.run("UPDATE tickets SET match_id = ? WHERE serial IN (?, ?)", {newId(), pair[0], pair[1]});
}

online::Ticket ownTicket(Context& context, const std::string& ticketId, const std::string& queue) {
    const auto row = context.store.query("SELECT player, match_id, expires FROM tickets WHERE id = ? AND queue = ?",
                                         {ticketId, queue});
    if (!row) throw Refusal(ErrorCode::NotFound, "There is no such ticket");
    require(row.text(0) == context.caller.id, ErrorCode::Forbidden, "This is not your ticket");
    // Tested before the expiry, so a matched ticket stays matched after its waiting time has
    // passed.
    if (!row.isNull(1)) return {"Matched", row.text(1)};
    return {row.time(2) > context.now ? "WaitingForMatch" : "Canceled"};
}

} // namespace

std::string createTicket(Context& context, const online::TicketRequest& request) {
    requireOwnEntity(context, request.creator);
    Store& store = context.store;
    const auto queues = settings::matchmaking(store);
    require(queues.matchEnabled && rooms::callerMayPlay(context), ErrorCode::Forbidden, "Matchmaking is not available");
    require(queues.matches.contains(request.queue), ErrorCode::Invalid, "There is no such queue");
    require(0 < request.giveUpAfterSeconds && request.giveUpAfterSeconds <= maxWaitSeconds, ErrorCode::Invalid,
            "A ticket waits between a second and an hour");
    // The opponent's game shows the nickname: it is the account's, whatever the ticket says.
    online::PlayerAttributes described = request.attributes;
    described.nickname = accounts::displayName(context);
    const std::string attributes = wire::encode(described);
    // Measured after encoding and with the account's nickname in place, so this is the size that
    // is stored.
    requireAtMost(attributes, maxAttributeBytes, "The player's description");

    // Removes matched tickets too, once they have not been polled for a day.
    store.run("DELETE FROM tickets WHERE polled < ?", {context.now - ticketLifetime});
    // Withdraws the player's earlier waiting tickets in every queue, which keeps the rule that
    // `pairOldest` relies on. It must run before the insert, or it would cancel the new ticket as
    // well. Matched tickets are left alone.
    store.run("UPDATE tickets SET expires = 0 WHERE match_id IS NULL AND player = ?", {context.caller.id});
    std::string id = newId();
    // `polled` starts at the present time, so the pairing below can already choose this ticket.
    store.run("INSERT INTO tickets (id, player, queue, attributes, polled, expires) VALUES (?, ?, ?, ?, ?, ?)",
              {id, context.caller.id, request.queue, attributes, context.now,
               context.now + std::chrono::seconds(request.giveUpAfterSeconds)});
    pairOldest(context, request.queue);
    return id;
}

online::Ticket pollTicket(Context& context, const std::string& ticketId, const std::string& queue) {
    // Must precede the pairing: a ticket last polled 12 seconds ago would otherwise be passed over
    // in its own poll. The test on `player` keeps others from refreshing it.
    context.store.run("UPDATE tickets SET polled = ? WHERE id = ? AND player = ?",
                      {context.now, ticketId, context.caller.id});
    pairOldest(context, queue);
    return ownTicket(context, ticketId, queue);
}

void cancelTicket(Context& context, const std::string& ticketId, const std::string& queue) {
    // `ownTicket` also refuses an unknown ticket or another player's. Canceling an expired ticket
    // again changes nothing of note.
    require(ownTicket(context, ticketId, queue).matchId.empty(), ErrorCode::Conflict, "A match has already been found");
    context.store.run("UPDATE tickets SET expires = 0 WHERE id = ?", {ticketId});
}

online::Match getMatch(Context& context, const std::string& matchId, const std::string& queue) {
    online::Match match;
    auto row = context.store.query(
        "SELECT entity, attributes FROM tickets JOIN players ON players.id = player WHERE match_id = ? AND queue = ?"
        " ORDER BY serial",
        {matchId, queue});
    // The order by `serial` shows both players the same order of members.
    for (; row; row.next()) match.members.push_back({row.text(0), wire::decode<online::PlayerAttributes>(row.text(1))});
    // An unknown match gives no rows, and one whose other ticket has been deleted gives one; both
    // are refused.
    require(match.members.size() == 2, ErrorCode::NotFound, "There is no such match");
    require(std::ranges::count(match.members, context.caller.entityId, &online::MatchMember::entityId) > 0,
            ErrorCode::Forbidden, "You are not in this match");
    return match;
}

bool wereMatched(Store& store, const std::string& playerId, const std::string& hostId, std::string_view roomIndex) {
    // Joins the tickets by their shared match; a NULL `match_id` equals nothing, so waiting
    // tickets drop out. Without `<>` a ticket would join itself and a player would count as their
    // own opponent. The cast lets a room index stored as the number 5 equal the text "5".
    return store.exists(
        "SELECT 1 FROM tickets AS own JOIN tickets AS host ON host.match_id = own.match_id"
        " WHERE own.player = ? AND host.player = ? AND own.player <> host.player"
        " AND CAST(json_extract(host.attributes, '$.roomIndex') AS TEXT) = ?",
        {playerId, hostId, std::string(roomIndex)});
}

} // namespace pinvale::service::matchmaking
