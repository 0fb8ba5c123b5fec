#include "service/rules/Accounts.h"

#include <algorithm>
#include <locale>

#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "service/Secrets.h"
#include "service/rules/Names.h"

namespace pinvale::service::accounts {
namespace {

constexpr std::size_t titleIdLength = 5;
constexpr std::size_t maxDeviceIdBytes = 128;
constexpr std::size_t maxNameCharacters = 24;
constexpr int maxSessions = 16;
constexpr int maxFollows = 1000;
constexpr const char* noSuchPlayer = "There is no such player";

const std::ctype<wchar_t>& unicode() {
    static const std::locale locale("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(locale);
}

std::string foldCase(std::string_view text) {
    std::u32string characters = toUtf32(text);
    for (char32_t& c : characters) c = unicode().tolower(unicode().toupper(c));
    return toUtf8(characters);
}

bool isWellFormedName(const std::string& name) {
    // '*' separates the credits of a speedrun, and '|' a room result from its player's name.
    const auto isAllowed = [](char32_t c) { return c != '*' && c != '|'; };
    const std::u32string characters = toUtf32(name);
    return !characters.empty() && characters.size() <= maxNameCharacters &&
           std::ranges::all_of(characters, isAllowed) && !names::hasHiddenCharacters(name);
}

/// Players are looked up by id or by name alike, so a name must not read as somebody's id.
bool isShapedLikeAnId(const std::string& name) {
    return name.size() == idLength && name.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

/// Looks at whole words, and at all the letters run together: matching parts of words would refuse innocent names.
bool isProfane(Store& store, const std::string& name) {
    std::u32string letters = toUtf32(foldCase(name));
    std::ranges::replace_if(
        letters, [](char32_t c) { return !unicode().is(std::ctype_base::alpha, c); }, U' ');
    std::vector<std::string> words = split(toUtf8(letters), ' ', EmptyPieces::Drop);
    words.push_back(join(words, ""));
    return std::ranges::any_of(words, [&](const std::string& word) {
        return store.exists("SELECT 1 FROM blocked_words WHERE word = ?", {word});
    });
}

void storeName(Store& store, const std::string& playerId, const std::string& name) {
    store.run("UPDATE players SET name = ?, folded_name = ?, name_skeleton = ? WHERE id = ?",
              {name, foldCase(name), names::skeleton(name), playerId});
}

Player createPlayer(Store& store, Parameter deviceHash) {
    Player player{newId(), newId()};
    store.run("INSERT INTO players (id, entity, device_hash) VALUES (?, ?, ?)",
              {player.id, player.entityId, deviceHash});
    return player;
}

/// The reason and the end of a ban that is in force; empty when there is none.
Refusal::Details banInForce(Context& context, const std::string& playerId) {
    const auto row = context.store.query(
        "SELECT ban_reason, ban_end FROM players"
        " WHERE id = ? AND ban_reason IS NOT NULL AND (ban_end IS NULL OR ban_end > ?)",
        {playerId, context.now});
    if (!row) return {};
    return {{row.text(0), {row.isNull(1) ? "Indefinite" : formatDate(row.time(1), DateForm::IsoSeconds)}}};
}

std::optional<online::SignIn> findDevice(Store& store, const std::string& deviceHash) {
    const auto row = store.query("SELECT id, entity, last_sign_in FROM players WHERE device_hash = ?", {deviceHash});
    if (!row) return std::nullopt;
    return online::SignIn{row.text(0), {row.text(1), playerEntityType}, false, row.time(2)};
}

std::string openSession(Store& store, const std::string& playerId) {
    std::string token = randomToken();
    store.run("INSERT INTO sessions VALUES (?, ?)", {digest(token), playerId});
    store.run(
        "DELETE FROM sessions WHERE rowid IN"
        " (SELECT rowid FROM sessions WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {playerId, maxSessions});
    return token;
}

} // namespace

Session signIn(Context& context, const std::string& titleId, const std::string& deviceId, bool createAccount) {
    require(titleId.size() == titleIdLength && titleId.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos,
            ErrorCode::Invalid, "A title id is five hexadecimal digits");
    require(!deviceId.empty(), ErrorCode::Invalid, "The device id is missing");
    requireAtMost(deviceId, maxDeviceIdBytes, "The device id");

    Store& store = context.store;
    const std::string deviceHash = digest(deviceId);
    auto found = findDevice(store, deviceHash);
    if (!found) {
        require(createAccount, ErrorCode::NotFound, "This device has no account");
        const Player player = createPlayer(store, deviceHash);
        store.run("UPDATE players SET joined = ? WHERE id = ?", {context.now, player.id});
        // Its game grants XP as it is earned, so no restore of XP is owed to it: only to accounts made before.
        store.run("INSERT INTO player_data VALUES (?, 'xpSet', 0, ?, 'set')", {player.id, context.now});
        found = {player.id, {player.entityId, playerEntityType}, true};
    }
    if (const auto ban = banInForce(context, found->playerId); !ban.empty()) {
        throw Refusal(ErrorCode::Banned, "This account is banned", ban);
    }
    store.run("UPDATE players SET last_sign_in = ? WHERE id = ?", {context.now, found->playerId});
    found->serviceId = store.query("SELECT value FROM about WHERE key = 'identity'").text(0);
    return {openSession(store, found->playerId), *found};
}

Player authenticate(Store& store, const std::string& sessionToken) {
    const auto row = store.query("SELECT id, entity FROM sessions JOIN players ON id = player WHERE token_hash = ?",
                                 {digest(sessionToken)});
    if (!row) throw Refusal(ErrorCode::NotSignedIn, "You are not signed in");
    return {row.text(0), row.text(1)};
}

online::Account own(Context& context) {
    return byId(context, context.caller.id);
}

online::Account byId(Context& context, const std::string& playerId) {
    const auto row = context.store.query("SELECT entity, name FROM players WHERE id = ?", {playerId});
    if (!row) throw Refusal(ErrorCode::NotFound, noSuchPlayer);
    return {playerId, {row.text(0), playerEntityType}, row.optionalText(1), !banInForce(context, playerId).empty()};
}

online::Account byName(Context& context, const std::string& displayName) {
    const auto playerId = idOfName(context.store, displayName);
    require(playerId.has_value(), ErrorCode::NotFound, noSuchPlayer);
    return byId(context, *playerId);
}

std::optional<std::string> idOfName(Store& store, const std::string& displayName) {
    const auto row =
        store.query("SELECT id FROM players WHERE folded_name = ?", {foldCase(names::normalised(trim(displayName)))});
    return row ? row.optionalText(0) : std::nullopt;
}

std::string setDisplayName(Context& context, const std::string& wanted) {
    std::string name = names::normalised(trim(wanted));
    require(isWellFormedName(name), ErrorCode::Invalid,
            "A name has 1 to 24 characters that show, and no * or |; the only space is the plain one");
    require(!isProfane(context.store, name), ErrorCode::ProfaneName, "This name is not appropriate");
    require(!isShapedLikeAnId(name), ErrorCode::NameTaken, "A name cannot look like a player id");
    require(!looksLikeAnothersName(context, name), ErrorCode::NameTaken,
            "This name, or one that looks like it, is taken");
    storeName(context.store, context.caller.id, name);
    return name;
}

bool looksLikeAnothersName(Context& context, const std::string& name) {
    return context.store.exists("SELECT 1 FROM players WHERE (folded_name = ? OR name_skeleton = ?) AND id <> ?",
                                {foldCase(name), names::skeleton(name), context.caller.id});
}

void fillNameSkeletons(Store& store) {
    std::vector<std::pair<std::string, std::string>> unfilled;
    for (auto row = store.query("SELECT id, name FROM players WHERE name IS NOT NULL AND name_skeleton IS NULL"); row;
         row.next()) {
        unfilled.emplace_back(row.text(0), row.text(1));
    }
    for (const auto& [id, name] : unfilled) {
        store.run("UPDATE players SET name_skeleton = ? WHERE id = ?", {names::skeleton(name), id});
    }
}

Player createUnowned(Store& store, const std::string& displayName) {
    Player player = createPlayer(store, std::nullopt);
    storeName(store, player.id, displayName);
    return player;
}

void blockWord(Store& store, const std::string& word) {
    store.run("INSERT OR IGNORE INTO blocked_words VALUES (?)", {foldCase(word)});
}

void ban(Store& store, const std::string& playerId, const std::string& reason, std::optional<TimePoint> until) {
    store.run("UPDATE players SET ban_reason = ?, ban_end = ? WHERE id = ?",
              {reason, until ? Parameter(*until) : Parameter(std::nullopt), playerId});
    store.run("DELETE FROM sessions WHERE player = ?", {playerId});
}

void unban(Store& store, const std::string& playerId) {
    store.run("UPDATE players SET ban_reason = NULL, ban_end = NULL WHERE id = ?", {playerId});
}

std::vector<online::Follow> follows(Context& context) {
    std::vector<online::Follow> list;
    auto row = context.store.query(
        "SELECT id, name FROM follows JOIN players ON id = followed WHERE player = ? ORDER BY follows.rowid",
        {context.caller.id});
    for (; row; row.next()) list.push_back({row.text(0), row.optionalText(1)});
    return list;
}

void followById(Context& context, const std::string& playerId) {
    const std::string& self = context.caller.id;
    require(playerId != self, ErrorCode::Invalid, "You cannot follow yourself");
    context.store.run("INSERT OR IGNORE INTO follows VALUES (?, ?)", {self, byId(context, playerId).playerId});
    require(context.store.count("SELECT count(*) FROM follows WHERE player = ?", {self}) <= maxFollows,
            ErrorCode::LimitReached, "You follow too many players");
}

void followByName(Context& context, const std::string& displayName) {
    followById(context, byName(context, displayName).playerId);
}

void unfollow(Context& context, const std::string& playerId) {
    context.store.run("DELETE FROM follows WHERE player = ? AND followed = ?", {context.caller.id, playerId});
}

} // namespace pinvale::service::accounts
