/*
 * Makes ids from the start of a random token, and refuses entity keys that differ from the
 * caller's in id or type.
 */
#include "service/rules/Context.h"

#include "service/Secrets.h"

namespace pinvale::service {

std::string newId() {
    return randomToken().substr(0, idLength);
}

void requireOwnEntity(const Context& context, const online::EntityKey& entity) {
    require(entity.id == context.caller.entityId && entity.type == playerEntityType, ErrorCode::Forbidden,
            "You can only act for yourself");
}

} // namespace pinvale::service
