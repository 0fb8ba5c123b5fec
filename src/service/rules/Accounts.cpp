/*
 * Keeps the players' accounts in the store: sign-in by device, sessions, display names, bans and
 * follows. `signIn` finds or creates the player of a device and opens a session, whose token
 * `authenticate` later turns back into a player; the functions that act for a player take that one
 * from `context.caller`. A name is normalised, tried against `nameRules` and stored in three
 * forms, for showing, looking up and comparing looks. Rules that are broken throw a Refusal, at
 * times after a write, so the caller must undo the writes of a call that throws.
 */
#include "service/rules/Accounts.h"

#include <algorithm>
#include <locale>

#include "platform/core/Dates.h"
#include "platform/core/Strings.h"
#include "service/Secrets.h"
#include "service/rules/Names.h"
#include "service/rules/Settings.h"

namespace pinvale::service::accounts {
namespace {

constexpr std::size_t titleIdLength = 5;
constexpr std::size_t maxDeviceIdBytes = 128;
constexpr std::size_t maxNameCharacters = 24;
constexpr int maxSessions = 16;
constexpr int defaultSessionLifetimeDays = 30;
/// How stale the mark of a session's last use may grow, so that a player's calls do not each write it.
constexpr std::chrono::hours sessionMarkStep{1};
constexpr int maxFollows = 1000;
constexpr const char* noSuchPlayer = "There is no such player";

const std::ctype<wchar_t>& unicode() {
    // A fixed locale keeps the folding of names independent of the process's own. It is static
    // because the facet returned lives inside it.
    static const std::locale locale("C.UTF-8");
    return std::use_facet<std::ctype<wchar_t>>(locale);
}

std::string foldCase(std::string_view text) {
    std::u32string characters = toUtf32(text);
    // Upper case first, so that letters sharing a capital fold alike: both Greek small sigmas
    // become the same one, where lowering alone would keep them apart. Each character maps to one
    // character.
    for (char32_t& c : characters) c = unicode().tolower(unicode().toupper(c));
    return toUtf8(characters);
}

bool hasLength(const std::string& name) {
    // Counts code points, not bytes: 24 letters é take 48 bytes and still fit.
    const std::size_t characters = toUtf32(name).size();
    return 1 <= characters && characters <= maxNameCharacters;
}

/// '*' separates the credits of a speedrun, and '|' a room result from its player's name.
bool hasSeparators(const std::string& name) {
    return name.find_first_of("*|") != std::string::npos;
}

bool hasOuterSpace(const std::string& name) {
    return name.starts_with(' ') || name.ends_with(' ');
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
    // "B.a d" gives the words "b", "a" and "d", and joined "bad", so that spacing letters out
    // hides nothing. The list holds folded words, hence the folding above.
    words.push_back(join(words, ""));
    return std::ranges::any_of(words, [&](const std::string& word) {
        return store.exists("SELECT 1 FROM blocked_words WHERE word = ?", {word});
    });
}

/// Every rule that a display name keeps, in the order in which they are tried; the first one broken answers.
struct NameRule {
    ErrorCode code;
    const char* message;
    // True when the name breaks the rule.
    bool (*breaks)(Context& context, const std::string& name);
};

// A name that is both profane and taken answers ProfaneName, since that rule stands first. The
// rules expect a normalised name.
const NameRule nameRules[] = {
    {ErrorCode::Invalid, "A name has 1 to 24 characters",
     [](Context&, const std::string& name) { return !hasLength(name); }},
    {ErrorCode::Invalid, "A name cannot hold * or |",
     [](Context&, const std::string& name) { return hasSeparators(name); }},
    {ErrorCode::Invalid, "A name cannot hold characters that show nothing; the only space is the plain one",
     [](Context&, const std::string& name) { return names::hasHiddenCharacters(name); }},
    {ErrorCode::Invalid, "A name cannot begin or end with a space",
     [](Context&, const std::string& name) { return hasOuterSpace(name); }},
    {ErrorCode::Invalid, "A name needs a letter or a digit",
     [](Context&, const std::string& name) { return !names::hasLetterOrDigit(name); }},
    {ErrorCode::ProfaneName, "This name is not appropriate",
     [](Context& context, const std::string& name) { return isProfane(context.store, name); }},
    {ErrorCode::NameTaken, "A name cannot look like a player id",
     [](Context&, const std::string& name) { return isShapedLikeAnId(name); }},
    {ErrorCode::NameTaken, "This name, or one that looks like it, is taken",
     [](Context& context, const std::string& name) { return looksLikeAnothersName(context, name); }},
};

/// A first name is free; after that, one change in `usernameChangeLimit` days, as the game tells its players.
void requireNameChangeAllowed(Context& context) {
    const auto row =
        context.store.query("SELECT name_changed FROM players WHERE id = ? AND name IS NOT NULL", {context.caller.id});
    // No row means that the player has no name yet, and a null time that the first name was never
    // changed; both may go ahead.
    if (!row || row.isNull(0)) return;
    const int limit = settings::integer(context.store, "usernameChangeLimit", 0);
    const TimePoint next = addDays(row.time(0), limit);
    // A limit of 0 or less means no wait. With a limit of 30, a change on 1 March allows the next
    // from the same time on 31 March.
    if (limit <= 0 || next <= context.now) return;
    throw Refusal(ErrorCode::LimitReached, "The next change of name is not allowed yet",
                  {{"nextChange", {formatDate(next, DateForm::IsoSeconds)}}});
}

void storeName(Store& store, const std::string& playerId, const std::string& name) {
    // The three forms must change together: `idOfName` looks up the folded name, and
    // `looksLikeAnothersName` compares it and the skeleton.
    store.run("UPDATE players SET name = ?, folded_name = ?, name_skeleton = ? WHERE id = ?",
              {name, foldCase(name), names::skeleton(name), playerId});
}

// An empty `deviceHash` is stored as NULL, which equals nothing in SQL, so `findDevice` cannot
// find such a player.
Player createPlayer(Store& store, Parameter deviceHash) {
    Player player{newId(), newId()};
    store.run("INSERT INTO players (id, entity, device_hash) VALUES (?, ?, ?)",
              {player.id, player.entityId, deviceHash});
    return player;
}

/// The reason and the end of a ban that is in force; empty when there is none.
Refusal::Details banInForce(Context& context, const std::string& playerId) {
    // The reason is what marks a ban; without an end it lasts until lifted, and one whose end
    // equals `now` is over.
    const auto row = context.store.query(
        "SELECT ban_reason, ban_end FROM players"
        " WHERE id = ? AND ban_reason IS NOT NULL AND (ban_end IS NULL OR ban_end > ?)",
        {playerId, context.now});
    if (!row) return {};
    // The reason is the key and the end its value, as in "Cheating" with "Indefinite".
    return {{row.text(0), {row.isNull(1) ? "Indefinite" : formatDate(row.time(1), DateForm::IsoSeconds)}}};
}

std::optional<online::SignIn> findDevice(Store& store, const std::string& deviceHash) {
    const auto row = store.query("SELECT id, entity, last_sign_in FROM players WHERE device_hash = ?", {deviceHash});
    if (!row) return std::nullopt;
    return online::SignIn{row.text(0), {row.text(1), playerEntityType}, false, row.time(2)};
}

std::chrono::days sessionLifetime(Store& store) {
    return std::chrono::days(settings::integer(store, "sessionLifetimeDays", defaultSessionLifetimeDays));
}

std::string openSession(Store& store, const std::string& playerId, TimePoint now) {
    std::string token = randomToken();
    // The store gets only the digest; the token itself goes back to the caller and cannot be read
    // from the table.
    store.run("INSERT INTO sessions (token_hash, player, last_used) VALUES (?, ?, ?)", {digest(token), playerId, now});
    // Keeps the 16 sessions opened last, so a 17th sign-in ends the oldest even if it is in use.
    // SQLite takes an OFFSET only after a LIMIT, and -1 means none.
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
        // RequestQueue renews a session with `createAccount` false, so a lost account is reported
        // instead of replaced by a new one.
        require(createAccount, ErrorCode::NotFound, "This device has no account");
        const Player player = createPlayer(store, deviceHash);
        store.run("UPDATE players SET joined = ? WHERE id = ?", {context.now, player.id});
        // Its game grants XP as it is earned, so no restore of XP is owed to it: only to accounts made before.
        store.run("INSERT INTO player_data VALUES (?, 'xpSet', 0, ?, 'set')", {player.id, context.now});
        found = {player.id, {player.entityId, playerEntityType}, true};
    }
    // Before the session is opened, so that a banned player gets no token.
    if (const auto ban = banInForce(context, found->playerId); !ban.empty()) {
        throw Refusal(ErrorCode::Banned, "This account is banned", ban);
    }
    // `found` was read before this write, so the answer still tells of the previous sign-in.
    store.run("UPDATE players SET last_sign_in = ? WHERE id = ?", {context.now, found->playerId});
    found->serviceId = store.query("SELECT value FROM about WHERE key = 'identity'").text(0);
    return {openSession(store, found->playerId, context.now), *found};
}

Player authenticate(Context& context, const std::string& sessionToken) {
    Store& store = context.store;
    const std::string hash = digest(sessionToken);
    const auto row = store.query(
        "SELECT id, entity, last_used FROM sessions JOIN players ON id = player WHERE token_hash = ?", {hash});
    if (!row) throw Refusal(ErrorCode::NotSignedIn, "You are not signed in");
    // Counted from the mark, which may lag: if it says 10:00 and the last call came at 10:59, a
    // lifetime of 30 days ends at 10:00 on the thirtieth day. The test comes before the mark is
    // renewed, or an ended session would revive.
    if (row.time(2) + sessionLifetime(store) <= context.now) {
        throw Refusal(ErrorCode::NotSignedIn, "Your session has ended; sign in again");
    }
    if (row.time(2) + sessionMarkStep <= context.now) {
        store.run("UPDATE sessions SET last_used = ? WHERE token_hash = ?", {context.now, hash});
    }
    return {row.text(0), row.text(1)};
}

// Tells beforehand whether `authenticate` would renew the mark, so the two conditions must stay
// the same. An unknown token gives false.
bool sessionNeedsWrite(Store& store, const std::string& sessionToken, TimePoint now) {
    const auto row = store.query("SELECT last_used FROM sessions WHERE token_hash = ?", {digest(sessionToken)});
    return row && row.time(0) + sessionMarkStep <= now;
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
    std::string name = names::normalised(wanted);
    for (const NameRule& rule : nameRules) require(!rule.breaks(context, name), rule.code, rule.message);
    // Asking for the present name is no change: it neither meets the limit nor starts a new wait.
    // A change of case alone does count.
    if (name == displayName(context)) return name;
    requireNameChangeAllowed(context);
    Store& store = context.store;
    // Must run before the name is stored: the condition sees the old name, and so a first name
    // leaves no time of change.
    store.run("UPDATE players SET name_changed = ? WHERE id = ? AND name IS NOT NULL",
              {context.now, context.caller.id});
    storeName(store, context.caller.id, name);
    return name;
}

std::string displayName(Context& context) {
    return context.store.query("SELECT name FROM players WHERE id = ?", {context.caller.id})
        .optionalText(0)
        .value_or("");
}

bool looksLikeAnothersName(Context& context, const std::string& name) {
    // The caller's own row is left out, so that players can change the case of their own name.
    return context.store.exists("SELECT 1 FROM players WHERE (folded_name = ? OR name_skeleton = ?) AND id <> ?",
                                {foldCase(name), names::skeleton(name), context.caller.id});
}

void fillNameSkeletons(Store& store) {
    // Collected first, so that no row is updated while the query still walks the same table. Rows
    // already filled are not selected, so a repeated call does only what is left.
    std::vector<std::pair<std::string, std::string>> unfilled;
    for (auto row = store.query("SELECT id, name FROM players WHERE name IS NOT NULL AND name_skeleton IS NULL"); row;
         row.next()) {
        unfilled.emplace_back(row.text(0), row.text(1));
    }
    for (const auto& [id, name] : unfilled) {
        store.run("UPDATE players SET name_skeleton = ? WHERE id = ?", {names::skeleton(name), id});
    }
}

// Belongs to no device, so `signIn` cannot reach it. None of `nameRules` is tried on the name.
Player createUnowned(Store& store, const std::string& displayName) {
    Player player = createPlayer(store, std::nullopt);
    storeName(store, player.id, displayName);
    return player;
}

void blockWord(Store& store, const std::string& word) {
    // Folded as `isProfane` folds names. That function compares runs of letters, so a word stored
    // with a space or a hyphen matches no name.
    store.run("INSERT OR IGNORE INTO blocked_words VALUES (?)", {foldCase(word)});
}

void ban(Store& store, const std::string& playerId, const std::string& reason, std::optional<TimePoint> until) {
    store.run("UPDATE players SET ban_reason = ?, ban_end = ? WHERE id = ?",
              {reason, until ? Parameter(*until) : Parameter(std::nullopt), playerId});
    // `authenticate` does not look at bans, so the open sessions must go for the ban to work at
    // once; `signIn` refuses new ones.
    store.run("DELETE FROM sessions WHERE player = ?", {playerId});
}

void unban(Store& store, const std::string& playerId) {
    store.run("UPDATE players SET ban_reason = NULL, ban_end = NULL WHERE id = ?", {playerId});
}

std::vector<online::Follow> follows(Context& context) {
    std::vector<online::Follow> list;
    // Ordered by row id, which gives the order in which the players were followed.
    auto row = context.store.query(
        "SELECT id, name FROM follows JOIN players ON id = followed WHERE player = ? ORDER BY follows.rowid",
        {context.caller.id});
    for (; row; row.next()) list.push_back({row.text(0), row.optionalText(1)});
    return list;
}

void followById(Context& context, const std::string& playerId) {
    const std::string& self = context.caller.id;
    require(playerId != self, ErrorCode::Invalid, "You cannot follow yourself");
    // `byId` throws for an unknown player before anything is written. Following somebody a second
    // time is ignored.
    context.store.run("INSERT OR IGNORE INTO follows VALUES (?, ?)", {self, byId(context, playerId).playerId});
    // Counted after the insert: the 1000th follow passes, and the 1001st throws and relies on the
    // caller to undo its row. A repeated follow at the limit adds no row and passes.
    require(context.store.count("SELECT count(*) FROM follows WHERE player = ?", {self}) <= maxFollows,
            ErrorCode::LimitReached, "You follow too many players");
}

void followByName(Context& context, const std::string& displayName) {
    followById(context, byName(context, displayName).playerId);
}

void unfollow(Context& context, const std::string& playerId) {
    // Deletes nothing, without an error, when the player was not followed.
    context.store.run("DELETE FROM follows WHERE player = ? AND followed = ?", {context.caller.id, playerId});
}

} // namespace pinvale::service::accounts
