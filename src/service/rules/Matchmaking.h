#pragma once

#include "service/rules/Context.h"

/// Pairs the two players who have waited longest in a queue.
namespace pinvale::service::matchmaking {

std::string createTicket(Context& context, const online::TicketRequest& request);

/// Also shows that the player is still there: a ticket that is not polled is passed over.
online::Ticket pollTicket(Context& context, const std::string& ticketId, const std::string& queue);
void cancelTicket(Context& context, const std::string& ticketId, const std::string& queue);
online::Match getMatch(Context& context, const std::string& matchId, const std::string& queue);

/// Whether `playerId` was matched with `hostId`, whose ticket announced the room index `roomIndex`.
bool wereMatched(Store& store, const std::string& playerId, const std::string& hostId, std::string_view roomIndex);

} // namespace pinvale::service::matchmaking
