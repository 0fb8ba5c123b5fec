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

/// The next public id: 16 hexadecimal digits. Ids are no secrets, and a replayed run hands out the same ones.
std::string newId(Store& store);

/// Refuses a key other than the caller's own.
void requireOwnEntity(const Context& context, const online::EntityKey& entity);

inline constexpr const char* playerEntityType = "player";

} // namespace pinvale::service
