/*
 * Lists, type by type, the fields that make up each record on the wire, using the macro from
 * Codec.h. Most of the types belong to `online`; Session is the one defined here, and it wraps an
 * `online::SignIn` together with its token. A field that is not listed is no part of its record,
 * so a new field of one of these types needs adding here as well.
 */
#pragma once

#include "platform/services/OnlineTypes.h"
#include "service/wire/Codec.h"

namespace pinvale::service {

/// The answer to a sign-in. The token stays in the client; the game sees only the rest.
struct Session {
    // Part of the Session record only. The SignIn record has no token, so `signIn` can be passed
    // on without it.
    std::string token;
    online::SignIn signIn;
};

PINVALE_WIRE_RECORD(online::Error, code, message, report, details);
PINVALE_WIRE_RECORD(online::EntityKey, id, type);
PINVALE_WIRE_RECORD(online::SignIn, playerId, entity, newlyCreated, previousSignIn, serviceId);
PINVALE_WIRE_RECORD(Session, token, signIn);
PINVALE_WIRE_RECORD(online::Account, playerId, entity, displayName, banned);
PINVALE_WIRE_RECORD(online::DataRecord, value, lastUpdated);
PINVALE_WIRE_RECORD(online::Follow, playerId, displayName);
PINVALE_WIRE_RECORD(online::FileInfo, name, downloadAddress);
PINVALE_WIRE_RECORD(online::CurrencyChange, currency, amount, requestId);
PINVALE_WIRE_RECORD(online::DisplayProperty, levelCode, creatorDisplayName, creatorAccountID, propertyOne, propertyTwo,
                    levelTitle, levelObjects, version, category, category2, categoryIndex, prize, hintCode);
// Shares its descriptive fields with Item below, but has `hidden` and `publish`, which Item lacks,
// and none of Item's id, creator, dates or rating count.
PINVALE_WIRE_RECORD(online::NewItem, type, contentType, title, description, displayProperties, hidden, moderation,
                    publish);
PINVALE_WIRE_RECORD(online::Item, id, type, contentType, title, description, displayProperties, creatorEntityId,
                    creationDate, lastModifiedDate, ratingCount, moderation);
// `continuationToken` is listed both in the request and in the page that answers it.
PINVALE_WIRE_RECORD(online::SearchRequest, text, filter, orderBy, count, continuationToken);
PINVALE_WIRE_RECORD(online::SearchPage, items, continuationToken);
PINVALE_WIRE_RECORD(online::BoardRow, playerId, displayName, position, value);
PINVALE_WIRE_RECORD(online::Board, rows, version);
PINVALE_WIRE_RECORD(online::SharedGroup, data, members);
PINVALE_WIRE_RECORD(online::PlayerAttributes, roomIndex, nickname, skin, rank);
PINVALE_WIRE_RECORD(online::TicketRequest, creator, attributes, queue, giveUpAfterSeconds);
PINVALE_WIRE_RECORD(online::Ticket, status, matchId);
PINVALE_WIRE_RECORD(online::MatchMember, entityId, attributes);
PINVALE_WIRE_RECORD(online::Match, members);

} // namespace pinvale::service
