#include "service/rules/PlayerData.h"

#include "platform/core/Numbers.h"
#include "service/rules/Accounts.h"

namespace pinvale::service::playerData {
namespace {

using online::Permission;

constexpr std::size_t maxKeyBytes = 64;
constexpr std::size_t maxValueBytes = 64 << 10;
constexpr int maxKeys = 128;

/// The verification badge shows on a profile, so other players must be able to read it.
const std::map<std::string_view, Permission> serverKeys{
    {online::curatorKey, Permission::Private},      {"sharedDataCreated", Permission::Private},
    {"multiplayerPermission", Permission::Private}, {"LastPlayedCodeAllowed", Permission::Private},
    {"verificationText", Permission::Public},       {"verificationColor", Permission::Public},
};

void put(Context& context, const std::string& playerId, const std::string& key, const std::string& value,
         Permission permission) {
    require(!key.empty(), ErrorCode::Invalid, "A key is empty");
    requireAtMost(key, maxKeyBytes, "A key");
    requireAtMost(value, maxValueBytes, "A value");
    context.store.run("INSERT OR REPLACE INTO player_data VALUES (?, ?, ?, ?, ?)",
                      {playerId, key, permission == Permission::Public, context.now, value});
}

} // namespace

online::DataMap get(Context& context, const std::string& playerId) {
    const bool own = accounts::byId(context, playerId).playerId == context.caller.id;
    online::DataMap data;
    auto row = context.store.query("SELECT key, value, updated FROM player_data WHERE player = ? AND (public OR ?)",
                                   {playerId, own});
    for (; row; row.next()) data[row.text(0)] = {row.text(1), row.time(2)};
    return data;
}

void update(Context& context, const online::TextMap& data, Permission permission) {
    require(permission == Permission::Private || permission == Permission::Public, ErrorCode::Invalid,
            "There is no such permission");
    require(data.size() <= maxKeys, ErrorCode::Invalid, "Too many keys");
    for (const auto& [key, value] : data) {
        require(!serverKeys.contains(key), ErrorCode::Forbidden, "Only the server can set this key");
        put(context, context.caller.id, key, value, permission);
    }
    require(context.store.count("SELECT count(*) FROM player_data WHERE player = ?", {context.caller.id}) <= maxKeys,
            ErrorCode::Invalid, "Too many keys");
}

void setServerKey(Context& context, const std::string& playerId, const std::string& key, const std::string& value) {
    const auto found = serverKeys.find(key);
    require(found != serverKeys.end(), ErrorCode::Invalid, key + " is not a server-only key");
    put(context, playerId, key, value, found->second);
}

int ownInteger(Context& context, std::string_view key) {
    const auto row =
        context.store.query("SELECT value FROM player_data WHERE player = ? AND key = ?", {context.caller.id, key});
    return row ? parseInt(row.text(0)).value_or(0) : 0;
}

bool callerIsCurator(Context& context) {
    return ownInteger(context, online::curatorKey) == 1;
}

} // namespace pinvale::service::playerData
