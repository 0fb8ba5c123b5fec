#pragma once

#include "service/Refusal.h"
#include "service/store/Store.h"

namespace pinvale::service {

struct Player {
    std::string id;
    std::string entityId;
};

/// What the rules know of the request in hand. It runs inside one transaction.
struct Context {
    Store& store;
    TimePoint now;
    Player caller;               ///< From the session; empty for a sign-in and for the operator.
    std::string_view signingKey; ///< For download addresses.
};

/// A new public id: 16 random hexadecimal digits, so that nobody can guess the id of an item not shown to them.
/// Ids of older databases, made otherwise, have the same form and stay valid.
std::string newId();
inline constexpr std::size_t idLength = 16;

/// Refuses a key other than the caller's own.
void requireOwnEntity(const Context& context, const online::EntityKey& entity);

inline constexpr const char* playerEntityType = "player";

} // namespace pinvale::service
