/*
 * Keeps a text for each player and key, with a flag that lets other players read it. Both writers
 * end in put, which checks sizes: update takes the caller's own keys and refuses those in
 * serverKeys, while setServerKey takes only those and checks their range. Switches such as
 * callerIsCurator depend on that split, since a player could otherwise grant them to himself.
 */
#include "service/rules/PlayerData.h"

#include <fmt/core.h>

#include "platform/core/Numbers.h"
#include "service/rules/Accounts.h"

namespace pinvale::service::playerData {
namespace {

using online::Permission;

constexpr std::size_t maxKeyBytes = 64;
constexpr std::size_t maxValueBytes = 64 << 10;
// Limits the keys in one request and, in update, the player's stored rows.
constexpr int maxKeys = 128;

/// A key that only the server sets, and the values that the game can read in it.
struct ServerKey {
    Permission permission;
    std::optional<std::pair<int, int>> range; ///< An integer from the first to the second; any text without it.
    std::string_view values;                  ///< The range, in words.
};

/// The verification badge shows on a profile, so other players must be able to read it.
const std::map<std::string_view, ServerKey> serverKeys{
    {online::curatorKey, {Permission::Private, std::pair(0, 1), "0 or 1"}},
    {"sharedDataCreated", {Permission::Private, std::pair(1, 1), "1"}},
    {"multiplayerPermission", {Permission::Private, std::pair(-2, 1), "an integer from -2 to 1"}},
    {"LastPlayedCodeAllowed", {Permission::Private, std::pair(0, 1), "0 or 1"}},
    {"verificationText", {Permission::Public, std::nullopt, "a text"}},
    {"verificationColor", {Permission::Public, std::pair(0, 359), "a hue, an integer from 0 to 359"}},
};

void put(Context& context, const std::string& playerId, const std::string& key, const std::string& value,
         Permission permission) {
    require(!key.empty(), ErrorCode::Invalid, "A key is empty");
    requireAtMost(key, maxKeyBytes, "A key");
    requireAtMost(value, maxValueBytes, "A value");
    // A second write of a key replaces its value, time and flag, so a public key can become
    // private.
    context.store.run("INSERT OR REPLACE INTO player_data VALUES (?, ?, ?, ?, ?)",
                      {playerId, key, permission == Permission::Public, context.now, value});
}

} // namespace

online::DataMap get(Context& context, const std::string& playerId) {
    const bool own = accounts::byId(context, playerId).playerId == context.caller.id;
    online::DataMap data;
    // The second parameter opens private rows to their owner only.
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
    // Counted after the writes, since rewritten keys add no row: a player with 128 keys can still
    // rewrite one, but a 129th is refused. Server keys count too. The rows are written by then, so
    // the limit relies on the caller rolling a refused request back.
    require(context.store.count("SELECT count(*) FROM player_data WHERE player = ?", {context.caller.id}) <= maxKeys,
            ErrorCode::Invalid, "Too many keys");
}

void setServerKey(Context& context, const std::string& playerId, const std::string& key, const std::string& value) {
    const auto found = serverKeys.find(key);
    require(found != serverKeys.end(), ErrorCode::Invalid, key + " is not a server-only key");
    if (const auto& range = found->second.range) {
        const auto number = parseInt(value);
        // A multiplayerPermission of -2 passes, 2 or a word does not; verificationText has no
        // range and skips this.
        require(number && range->first <= *number && *number <= range->second, ErrorCode::Invalid,
                fmt::format("{} must be {}", key, found->second.values));
    }
    put(context, playerId, key, value, found->second.permission);
}

std::vector<std::string_view> serverKeyNames() {
    std::vector<std::string_view> names;
    // The map's order goes by bytes, so capitals come before small letters.
    for (const auto& [name, key] : serverKeys) names.push_back(name);
    return names;
}

int ownInteger(Context& context, std::string_view key) {
    const auto row =
        context.store.query("SELECT value FROM player_data WHERE player = ? AND key = ?", {context.caller.id, key});
    // An absent key, a text that is no number and a stored 0 all read as 0.
    return row ? parseInt(row.text(0)).value_or(0) : 0;
}

bool callerIsCurator(Context& context) {
    return ownInteger(context, online::curatorKey) == 1;
}

} // namespace pinvale::service::playerData
