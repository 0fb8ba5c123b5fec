#include "service/rules/Context.h"

#include "service/Secrets.h"

namespace pinvale::service {

std::string newId(Store& store) {
    constexpr std::size_t idLength = 16;
    store.run("INSERT INTO counters VALUES ('ids', 1) ON CONFLICT DO UPDATE SET value = value + 1");
    return digest(store.query("SELECT value FROM counters WHERE name = 'ids'").text(0)).substr(0, idLength);
}

void requireOwnEntity(const Context& context, const online::EntityKey& entity) {
    require(entity.id == context.caller.entityId && entity.type == playerEntityType, ErrorCode::Forbidden,
            "You can only act for yourself");
}

} // namespace pinvale::service
