/*
 * Keeps rooms in three tables: rooms for the owner, room_members for the seats and room_data for
 * the shared table. A host calls create and then writes the settings with update, after which
 * others can join; members then write their results and an earlier start through update. Apart
 * from create and callerMayPlay, the public functions load the whole room with find and check the
 * caller against it before they go on. The room's name tells its kind, which decides who may sit
 * in it and how long it stays open.
 */
#include "service/rules/Rooms.h"

#include <algorithm>
#include <array>

#include "platform/core/Dates.h"
#include "service/rules/Accounts.h"
#include "service/rules/Matchmaking.h"
#include "service/rules/PlayerData.h"
#include "service/rules/Settings.h"

namespace pinvale::service::rooms {
namespace {

constexpr std::chrono::days lifetime{1};
constexpr std::size_t maxIndexDigits = 10;
constexpr std::size_t maxValueBytes = 256;
constexpr int maxRoomsPerHost = 500;
constexpr int maxSeats = 100;

constexpr const char* seatsKey = "maxPlayers";
constexpr const char* earlyStartKey = "newMaxStartTime";
constexpr std::array<std::string_view, 5> settingKeys{"challangeID", seatsKey, "amount", "rewardType",
                                                      "levelTimeLimit"};

// The values of the setting "multiplayerEnabled" and of the player key "multiplayerPermission".
constexpr const char* permissionKey = "multiplayerPermission";
// As the setting, -2 shuts out everyone and -1 those whose own permission is 0.
constexpr int switchedOff = -2;
constexpr int forPermittedOnly = -1;
// As a player's permission, -2 shuts out that player and -1 allows joining but not creating.
constexpr int noAccess = -2;
constexpr int joinOnly = -1;

struct Room : online::SharedGroup {
    Player owner;

    bool has(const std::string& playerId) const { return std::ranges::count(members, playerId) > 0; }

    std::optional<double> number(const std::string& key) const {
        const auto found = data.find(key);
        return found == data.end() ? std::nullopt : parseDouble(found->second.value);
    }
};

std::optional<Room> find(Context& context, const std::string& roomId) {
    Store& store = context.store;
    // The age limit mirrors the delete in create: a room of exactly one day is gone in both.
    const auto owner = store.query(
        "SELECT owner, entity FROM rooms JOIN players ON players.id = owner WHERE rooms.id = ? AND created > ?",
        {roomId, context.now - lifetime});
    if (!owner) return std::nullopt;
    Room room{{}, {owner.text(0), owner.text(1)}};
    for (auto row = store.query("SELECT key, value, updated FROM room_data WHERE room = ?", {roomId}); row;
         row.next()) {
        room.data[row.text(0)] = {row.text(1), row.time(2)};
    }
    auto member = store.query("SELECT player FROM room_members WHERE room = ? ORDER BY rowid", {roomId});
    for (; member; member.next()) room.members.push_back(member.text(0));
    return room;
}

Room existing(Context& context, const std::string& roomId) {
    auto room = find(context, roomId);
    require(room.has_value(), ErrorCode::NotFound, "There is no such room");
    return std::move(*room);
}

void requireMember(const Context& context, const Room& room) {
    // The owner keeps access after leaving the member list.
    require(room.owner.id == context.caller.id || room.has(context.caller.id), ErrorCode::Forbidden,
            "You are not in this room");
}

/// The room index that follows the host's id in the room's name; empty when the room is not named after `hostId`.
std::string_view indexAfter(std::string_view roomId, const std::string& hostId) {
    const std::string prefix = "room_" + hostId;
    if (!roomId.starts_with(prefix)) return {};
    const std::string_view index = roomId.substr(prefix.size());
    // With host H7, room_H742 gives 42, while room_H7 and room_H7x give nothing.
    const bool isIndex = index.size() <= maxIndexDigits && index.find_first_not_of("0123456789") == index.npos;
    return isIndex ? index : std::string_view{};
}

bool isNamedAfter(std::string_view roomId, const std::string& hostId) {
    return !indexAfter(roomId, hostId).empty();
}

/// Matchmaking names its rooms after the host's entity; a private room is named after the host's player id.
bool isMatchRoom(std::string_view roomId, const Room& room) {
    return isNamedAfter(roomId, room.owner.entityId);
}

/// A matchmaking room holds a paid race between the two players who were matched, so its seat is theirs alone.
bool callerHoldsSeat(Context& context, std::string_view roomId, const Room& room) {
    if (!isMatchRoom(roomId, room)) return true;
    return matchmaking::wereMatched(context.store, context.caller.id, room.owner.id,
                                    indexAfter(roomId, room.owner.entityId));
}

void seatCaller(Context& context, const std::string& roomId) {
    // Checks nothing itself: create has just made the room, and join has ruled out that the caller
    // is already in it.
    context.store.run("INSERT INTO room_members VALUES (?, ?)", {roomId, context.caller.id});
}

/// The start can only move earlier.
bool bringsStartForward(const Room& room, const std::string& seconds) {
    const auto wanted = parseDouble(seconds);
    require(wanted.has_value(), ErrorCode::Invalid, "The start time must be a number");
    const auto standing = room.number(earlyStartKey);
    // With 30 standing, 20 is taken and 30 or 40 is not; without a standing value the first number
    // is taken.
    return !standing || *wanted < *standing;
}

/// Matchmaking rooms have a window of their own.
double longestWindow(Store& store, const std::string& roomId, const Room& room) {
    if (isMatchRoom(roomId, room)) return settings::matchmaking(store).maxStartTime;
    // Without a readable setting the window is 0, which closes the room to joining at once.
    return parseDouble(settings::text(store, "maxStartTime")).value_or(0);
}

/// A result is the score, "|" and the name that the results board shows: the account's own.
std::string withOwnName(Context& context, const std::string& result) {
    const std::size_t bar = result.find('|');
    if (bar == std::string::npos) return result;
    // 1234|Bob becomes 1234| and the caller's own display name; a text without a bar is kept as it
    // is.
    return result.substr(0, bar + 1) + accounts::displayName(context);
}

} // namespace

online::SharedGroup get(Context& context, const std::string& roomId) {
    const auto room = find(context, roomId);
    if (!room) return {};
    requireMember(context, *room);
    // Copies only the SharedGroup part, so the owner field stays out of the answer.
    return *room;
}

void create(Context& context, const std::string& roomId) {
    const Player& host = context.caller;
    require(isNamedAfter(roomId, host.id) || isNamedAfter(roomId, host.entityId), ErrorCode::Forbidden,
            "A room is named after its host");
    require(callerMayPlay(context) && playerData::ownInteger(context, permissionKey) != joinOnly, ErrorCode::Forbidden,
            "You cannot create rooms");
    Store& store = context.store;
    // Expired rooms go first, so that their names are free again and the count below covers one
    // day only.
    store.run("DELETE FROM rooms WHERE created <= ?", {context.now - lifetime});
    require(store.run("INSERT OR IGNORE INTO rooms VALUES (?, ?, ?)", {roomId, host.id, context.now}) == 1,
            ErrorCode::Conflict, "This room already exists");
    require(store.count("SELECT count(*) FROM rooms WHERE owner = ?", {host.id}) <= maxRoomsPerHost,
            ErrorCode::LimitReached, "You have created too many rooms today");
    seatCaller(context, roomId);
}

void update(Context& context, const std::string& roomId, const online::TextMap& data) {
    const Room room = existing(context, roomId);
    requireMember(context, room);
    const std::string& self = context.caller.id;
    for (const auto& [key, value] : data) {
        // Settings belong to the owner, the entry under a player's id to that player, and the
        // start time to each member.
        const bool isOwnSetting = self == room.owner.id && std::ranges::count(settingKeys, key) > 0;
        require(isOwnSetting || key == self || key == earlyStartKey, ErrorCode::Forbidden,
                "You cannot change this part of the room");
        requireAtMost(value, maxValueBytes, "A value");
        // A later start is skipped, not refused, so the rest of the request is still stored.
        if (key == earlyStartKey && !bringsStartForward(room, value)) continue;
        const std::string stored = key == self ? withOwnName(context, value) : value;
        // The time matters: join counts its window from the last write of maxPlayers, so writing
        // that key again starts the window anew.
        context.store.run("INSERT OR REPLACE INTO room_data VALUES (?, ?, ?, ?)", {roomId, key, stored, context.now});
    }
}

void removeMembers(Context& context, const std::string& roomId, const std::vector<std::string>& playerIds) {
    const Room room = existing(context, roomId);
    require(room.owner.id == context.caller.id, ErrorCode::Forbidden, "Only the host can remove players");
    Store& store = context.store;
    for (const std::string& member : room.members) {
        if (std::ranges::count(playerIds, member) == 0) continue;
        store.run("DELETE FROM room_members WHERE room = ? AND player = ?", {roomId, member});
    }
    // The room lasts until its last member is removed, also when the host has gone before.
    store.run("DELETE FROM rooms WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM room_members WHERE room = ?1)", {roomId});
}

bool join(Context& context, const std::string& roomId, double windowSeconds) {
    const auto room = find(context, roomId);
    if (!room || room->has(context.caller.id) || !callerMayPlay(context)) return false;
    if (!callerHoldsSeat(context, roomId, *room)) return false;
    // A room without a readable number of seats has none, so whoever gets past the next check has
    // a maxPlayers entry, which the lookup with at needs below.
    const double seats = std::min<double>(room->number(seatsKey).value_or(0), maxSeats);
    if (static_cast<double>(room->members.size()) >= seats) return false;

    // The shortest limit wins: with 60 asked for, 45 allowed and an early start of 30, joining is
    // refused from second 30 on. Without an early start windowSeconds stands in and changes
    // nothing.
    const double window = std::min({windowSeconds, longestWindow(context.store, roomId, *room),
                                    room->number(earlyStartKey).value_or(windowSeconds)});
    if (secondsBetween(room->data.at(seatsKey).lastUpdated, context.now) >= window) return false;
    seatCaller(context, roomId);
    return true;
}

bool callerMayPlay(Context& context) {
    const int enabled = settings::integer(context.store, "multiplayerEnabled", 0);
    const int permission = playerData::ownInteger(context, permissionKey);
    // With the setting at -1, a permission of 0, also from an absent key, is refused, while -1 and
    // 1 may play. At the default setting of 0, a permission of 0 may play as well.
    return enabled != switchedOff && permission != noAccess && (enabled != forPermittedOnly || permission != 0);
}

} // namespace pinvale::service::rooms
