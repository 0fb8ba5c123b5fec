/*
 * Lists the operations of the service as compile-time constants, each pairing a C++ signature with
 * the names used on the wire. The signature gives the types and the constant gives the names, and
 * both directions of the argument encoding are derived from that pair. Encoding writes one JSON
 * object with a member for each argument; decoding looks the same names up and fills a tuple in
 * the order of the signature. A change to a signature therefore needs the matching change in its
 * list of names.
 */
#pragma once

#include <tuple>

#include "service/wire/Records.h"

namespace pinvale::service::wire {

// Left undefined, so only a function type such as `int(Text)`, which the specialisation below
// matches, gives a usable call.
template <class Signature>
struct Call;

/// The wire form of one operation: its name, its named arguments and its answer. Client and service both work from it.
template <class Answer, class... Args>
struct Call<Answer(Args...)> {
    std::string_view name;
    // One name for each argument, in the order of the signature, separated by a comma and exactly
    // one space, because zip() skips two characters. The compiler does not compare the counts: an
    // argument without a name would get an empty one.
    std::string_view argumentNames;

    // For signIn, the arguments "a", "b" and true become an object with titleId "a", deviceId "b"
    // and createAccount true.
    std::string encodeArguments(const Args&... args) const {
        return Writer::print([&](Writer out) {
            out.makeObject();
            zip([&](auto key, const auto& value) { write(out.member(key), value); }, argumentNames, args...);
        });
    }

    // The tuple starts with zeros and empty values. Unlike a record's field, an argument is read
    // without first testing whether it is there, so its type decides what absence means: an
    // optional stays empty.
    std::tuple<Args...> decodeArguments(std::string_view json) const {
        std::tuple<Args...> args;
        Reader::parse(json, [&](Reader in) {
            const auto readOne = [&](auto key, auto& value) { read(in.member(key), value); };
            std::apply([&](auto&... values) { zip(readOne, argumentNames, values...); }, args);
        });
        return args;
    }
};

} // namespace pinvale::service::wire

namespace pinvale::service::calls {

using namespace online;
using wire::Bytes;
using wire::Call;
using Text = std::string;
using Texts = std::vector<std::string>;
using Version = std::optional<std::uint32_t>;

inline constexpr Call<Session(Text, Text, bool)> signIn{"signIn", "titleId, deviceId, createAccount"};
// With no arguments there is nothing to name, so the list stays empty and the arguments are
// encoded as an empty object.
inline constexpr Call<TextMap()> getSettings{"getSettings"};
inline constexpr Call<TimePoint()> getTime{"getTime"};
inline constexpr Call<Account()> getOwnAccount{"getOwnAccount"};
inline constexpr Call<Account(Text)> getAccountById{"getAccountById", "playerId"};
inline constexpr Call<Account(Text)> getAccountByName{"getAccountByName", "displayName"};
inline constexpr Call<Text(Text)> setDisplayName{"setDisplayName", "name"};

inline constexpr Call<DataMap(Text)> getPlayerData{"getPlayerData", "playerId"};
inline constexpr Call<void(TextMap, Permission)> updatePlayerData{"updatePlayerData", "data, permission"};

inline constexpr Call<std::vector<Follow>()> listFollows{"listFollows"};
inline constexpr Call<void(Text)> addFollowById{"addFollowById", "playerId"};
inline constexpr Call<void(Text)> addFollowByName{"addFollowByName", "displayName"};
inline constexpr Call<void(Text)> removeFollow{"removeFollow", "playerId"};

inline constexpr Call<std::vector<FileInfo>(EntityKey)> listFiles{"listFiles", "owner"};
inline constexpr Call<Bytes(Text)> downloadFile{"downloadFile", "address"};
inline constexpr Call<Text(EntityKey, Text)> startUpload{"startUpload", "owner, fileName"};
// `content` is Bytes and not Text, so it travels as Base64 and may hold any byte values.
inline constexpr Call<void(Text, Bytes)> uploadFile{"uploadFile", "address, content"};
inline constexpr Call<void(EntityKey, Text)> finalizeUpload{"finalizeUpload", "owner, fileName"};
inline constexpr Call<void(EntityKey, Text)> abortUpload{"abortUpload", "owner, fileName"};

inline constexpr Call<Inventory()> getInventory{"getInventory"};
// A single argument is still wrapped under its name, here `change`, and is not the top-level
// object itself.
inline constexpr Call<int(CurrencyChange)> addCurrency{"addCurrency", "change"};
inline constexpr Call<int(CurrencyChange)> subtractCurrency{"subtractCurrency", "change"};

inline constexpr Call<Item(NewItem, int)> createItem{"createItem", "item, utcOffsetMinutes"};
inline constexpr Call<SearchPage(SearchRequest)> searchItems{"searchItems", "search"};
inline constexpr Call<Item(Text)> getItem{"getItem", "itemId"};
inline constexpr Call<std::vector<Item>(Texts)> getItems{"getItems", "itemIds"};
inline constexpr Call<void(Text)> deleteItem{"deleteItem", "itemId"};
inline constexpr Call<void(Text, int, Text)> reviewItem{"reviewItem", "itemId, rating, text"};
inline constexpr Call<bool(Text, Text, int)> reportItem{"reportItem", "itemId, reason, category"};
inline constexpr Call<void(Text, ModerationStatus, Text)> setModerationState{"setModerationState",
                                                                             "itemId, status, reason"};
inline constexpr Call<void(Text)> rejectLevel{"rejectLevel", "itemId"};

// The version is optional, so leaving it out stays distinct from asking for version 0.
inline constexpr Call<void(Text, int, Version)> updateStatistic{"updateStatistic", "name, value, version"};
inline constexpr Call<Board(Text, int, int, Version)> getLeaderboard{"getLeaderboard", "name, start, count, version"};
inline constexpr Call<Board(Text, int, Version)> getLeaderboardAroundPlayer{"getLeaderboardAroundPlayer",
                                                                            "name, count, version"};

inline constexpr Call<SharedGroup(Text)> getSharedGroup{"getSharedGroup", "groupId"};
inline constexpr Call<void(Text)> createSharedGroup{"createSharedGroup", "groupId"};
inline constexpr Call<void(Text, TextMap)> updateSharedGroup{"updateSharedGroup", "groupId, data"};
inline constexpr Call<void(Text, Texts)> removeSharedGroupMembers{"removeSharedGroupMembers", "groupId, playerIds"};
// `startTime` is a double and travels as a plain number, not as the whole milliseconds that a
// TimePoint such as the answer of getTime becomes.
inline constexpr Call<bool(Text, double)> joinRoom{"joinRoom", "roomId, startTime"};

inline constexpr Call<Text(TicketRequest)> createTicket{"createTicket", "ticket"};
inline constexpr Call<Ticket(Text, Text)> getTicket{"getTicket", "ticketId, queue"};
inline constexpr Call<void(Text, Text)> cancelTicket{"cancelTicket", "ticketId, queue"};
inline constexpr Call<Match(Text, Text)> getMatch{"getMatch", "matchId, queue"};

} // namespace pinvale::service::calls
