/*
 * Holds the SQL scripts that build the database, and runs those that a given file still lacks. A
 * script's position in the array is the version it starts from, and the file itself records the
 * version it has reached, so the two together say where to resume. The upgrade reads that number,
 * runs the remaining scripts in order and raises the number after each one. Order matters because
 * later scripts build on what earlier ones left: the board script fills its tables from the
 * existing scores, and the session script clears a column that the second script adds.
 */
#include "service/store/Schema.h"

#include <fmt/core.h>

#include <array>

namespace pinvale::service {
namespace {

// The foreign keys carry rules that other SQL can lean on. Deleting an item takes its reviews
// along, and deleting a room takes its members and data, but a player who still has rows in a
// referencing table cannot be deleted. The item columns of reports and pools reference nothing, so
// they may name an item that is gone. SQLite lets a UNIQUE column hold many nulls, so several
// players may lack a folded name. A change that would take a balance below zero fails on the
// CHECK, and the key of applied_changes admits a request id once for each player and currency.
constexpr const char* firstSchema = R"sql(
CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE counters (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE blocked_words (word TEXT PRIMARY KEY) WITHOUT ROWID;

CREATE TABLE players (
    id TEXT PRIMARY KEY,
    entity TEXT NOT NULL UNIQUE,
    device_hash TEXT UNIQUE, -- null for the account that owns the starting catalog
    name TEXT,
    folded_name TEXT UNIQUE,
    last_sign_in INTEGER,
    ban_reason TEXT,
    ban_end INTEGER          -- null when the ban is permanent
) WITHOUT ROWID;
CREATE TABLE sessions (token_hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL REFERENCES players);
CREATE INDEX sessions_by_player ON sessions (player);
CREATE TABLE follows (
    player TEXT NOT NULL REFERENCES players, followed TEXT NOT NULL REFERENCES players, UNIQUE (player, followed));

CREATE TABLE player_data (
    player TEXT NOT NULL REFERENCES players, key TEXT NOT NULL, public INTEGER NOT NULL, updated INTEGER NOT NULL,
    value TEXT NOT NULL, UNIQUE (player, key));
CREATE TABLE files (
    serial INTEGER PRIMARY KEY, player TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, content BLOB NOT NULL,
    UNIQUE (player, name));
CREATE TABLE uploads (
    player TEXT NOT NULL REFERENCES players, name TEXT NOT NULL, address_hash TEXT NOT NULL UNIQUE,
    expires INTEGER NOT NULL, content BLOB, UNIQUE (player, name));

CREATE TABLE balances (
    player TEXT NOT NULL REFERENCES players, currency TEXT NOT NULL, amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (player, currency)) WITHOUT ROWID;
CREATE TABLE applied_changes (
    player TEXT NOT NULL REFERENCES players, currency TEXT NOT NULL, request_id TEXT NOT NULL,
    difference INTEGER NOT NULL, applied INTEGER NOT NULL, PRIMARY KEY (player, currency, request_id)) WITHOUT ROWID;

-- The short columns, which searches test, come before the long texts.
CREATE TABLE items (
    serial INTEGER PRIMARY KEY,
    id TEXT NOT NULL UNIQUE,
    content_type TEXT NOT NULL,
    title TEXT NOT NULL,        -- the language-neutral one
    creator TEXT NOT NULL,      -- entity id
    created INTEGER NOT NULL,   -- also the time of the last modification: an item's content never changes
    listed INTEGER NOT NULL,    -- published and not hidden
    moderation INTEGER NOT NULL,
    ratings INTEGER NOT NULL DEFAULT 0,
    version REAL NOT NULL, category REAL NOT NULL, category2 REAL NOT NULL, categoryIndex REAL NOT NULL,
    prize REAL NOT NULL, creatorAccountID TEXT NOT NULL, creatorDisplayName TEXT NOT NULL, propertyOne TEXT NOT NULL,
    propertyTwo TEXT NOT NULL, levelTitle TEXT NOT NULL, levelObjects TEXT NOT NULL, levelCode TEXT NOT NULL,
    hintCode TEXT NOT NULL,
    titles TEXT NOT NULL,       -- JSON, by language
    descriptions TEXT NOT NULL, -- JSON, by language
    moderation_reason TEXT NOT NULL DEFAULT ''
);
CREATE INDEX items_by_date ON items (title, created);
CREATE INDEX items_by_ratings ON items (title, ratings, created);
CREATE INDEX items_by_category ON items (title, category);
CREATE INDEX items_by_code ON items (levelCode, created);
CREATE INDEX items_by_creator ON items (creatorAccountID, created);
CREATE INDEX items_by_creator_ratings ON items (creatorAccountID, ratings, created);
CREATE TABLE reviews (
    item TEXT NOT NULL REFERENCES items (id) ON DELETE CASCADE, player TEXT NOT NULL REFERENCES players,
    rating INTEGER NOT NULL, text TEXT NOT NULL, PRIMARY KEY (item, player)) WITHOUT ROWID;
-- A report outlives its item.
CREATE TABLE reports (
    item TEXT NOT NULL, player TEXT NOT NULL REFERENCES players, category INTEGER NOT NULL, reason TEXT NOT NULL,
    reported INTEGER NOT NULL, UNIQUE (item, player, category));
CREATE TABLE pools (
    content_type TEXT NOT NULL, position INTEGER NOT NULL, item TEXT NOT NULL, UNIQUE (content_type, position));

-- A changed value is inserted anew, so among equal values the rowid orders the earlier write first.
CREATE TABLE scores (
    statistic TEXT NOT NULL, version INTEGER NOT NULL, player TEXT NOT NULL REFERENCES players, value INTEGER NOT NULL,
    UNIQUE (statistic, version, player));
CREATE INDEX scores_by_rank ON scores (statistic, version, value DESC);
CREATE TABLE periods (
    statistic TEXT PRIMARY KEY, version INTEGER NOT NULL, starts INTEGER NOT NULL, ends INTEGER NOT NULL) WITHOUT ROWID;

CREATE TABLE rooms (id TEXT PRIMARY KEY, owner TEXT NOT NULL REFERENCES players, created INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE room_members (
    room TEXT NOT NULL REFERENCES rooms ON DELETE CASCADE, player TEXT NOT NULL REFERENCES players,
    UNIQUE (room, player));
CREATE TABLE room_data (
    room TEXT NOT NULL REFERENCES rooms ON DELETE CASCADE, key TEXT NOT NULL, value TEXT NOT NULL,
    updated INTEGER NOT NULL, PRIMARY KEY (room, key)) WITHOUT ROWID;

CREATE TABLE tickets (
    serial INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, player TEXT NOT NULL REFERENCES players, queue TEXT NOT NULL,
    attributes TEXT NOT NULL, polled INTEGER NOT NULL,
    expires INTEGER NOT NULL, -- 0 once canceled
    match_id TEXT);
CREATE INDEX tickets_by_match ON tickets (match_id, queue);
)sql";

/// Filled in by the accounts when the database opens, as SQL cannot compute it.
constexpr const char* nameSkeletons = R"sql(
ALTER TABLE players ADD COLUMN name_skeleton TEXT;
CREATE INDEX players_by_skeleton ON players (name_skeleton);
)sql";

/// The identity of the database, made once, by which games know the same server under any address.
constexpr const char* identity = R"sql(
CREATE TABLE about (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO about VALUES ('identity', lower(hex(randomblob(16))));
)sql";

/// Each board's count of writes, which orders equal values, and a tree of counts by standing (see `standings`).
/// Existing scores keep their order: their writes are counted in the order of their rows.
constexpr const char* boardStandings = R"sql(
CREATE TABLE boards (
    id INTEGER PRIMARY KEY, statistic TEXT NOT NULL, version INTEGER NOT NULL, writes INTEGER NOT NULL,
    UNIQUE (statistic, version));
CREATE TABLE board_counts (
    board INTEGER NOT NULL REFERENCES boards ON DELETE CASCADE, node INTEGER NOT NULL, count INTEGER NOT NULL,
    PRIMARY KEY (board, node)) WITHOUT ROWID;
ALTER TABLE scores ADD COLUMN standing INTEGER NOT NULL DEFAULT 0;

INSERT INTO boards (statistic, version, writes) SELECT statistic, version, count(*) FROM scores GROUP BY 1, 2;
UPDATE scores SET standing = ((2147483647 - value) << 31) + written.turn
    FROM (SELECT rowid AS row, row_number() OVER (PARTITION BY statistic, version ORDER BY rowid) AS turn FROM scores)
        AS written
    WHERE written.row = scores.rowid;
WITH RECURSIVE level(d) AS (SELECT 0 UNION ALL SELECT d + 1 FROM level WHERE d < 14)
INSERT INTO board_counts
    SELECT boards.id, (1 << (3 + 4 * d)) + (standing >> (4 * (15 - d))), count(*)
    FROM scores JOIN boards USING (statistic, version), level GROUP BY 1, 2;

DROP INDEX scores_by_rank;
CREATE INDEX scores_by_standing ON scores (statistic, version, standing);
)sql";

/// Accounts made before this have no date of creation.
constexpr const char* playerCreation = R"sql(
ALTER TABLE players ADD COLUMN joined INTEGER;
)sql";

/// One report for each player and level: the player's newest stands.
constexpr const char* oneReportEach = R"sql(
CREATE TABLE newest_reports (
    item TEXT NOT NULL, player TEXT NOT NULL REFERENCES players, category INTEGER NOT NULL, reason TEXT NOT NULL,
    reported INTEGER NOT NULL, UNIQUE (item, player));
INSERT INTO newest_reports
    SELECT item, player, category, reason, reported FROM reports AS kept
    WHERE rowid = (SELECT rowid FROM reports WHERE item = kept.item AND player = kept.player
                   ORDER BY reported DESC, rowid DESC LIMIT 1)
    ORDER BY rowid;
DROP TABLE reports;
ALTER TABLE newest_reports RENAME TO reports;
)sql";

/// Sessions end after a while unused; those open now count as used today. The server keeps the time of each name
/// change, starting from the one that the game has been recording in the player data. Skeletons are made anew, now
/// without the characters that show nothing.
constexpr const char* sessionsAndNameChanges = R"sql(
UPDATE players SET name_skeleton = NULL;
ALTER TABLE sessions ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0;
UPDATE sessions SET last_used = CAST(strftime('%s', 'now') AS INTEGER) * 1000;
ALTER TABLE players ADD COLUMN name_changed INTEGER;
UPDATE players SET name_changed =
    (SELECT updated FROM player_data WHERE player = players.id AND key = 'LastDisplayName');
)sql";

/// Entry n takes a database from version n to n + 1. Append; never edit one that has been released.
constexpr std::array migrations{firstSchema,   nameSkeletons,         identity, boardStandings, playerCreation,
                                oneReportEach, sessionsAndNameChanges};

} // namespace

// SQLite stores user_version in the file's header and does not use it itself. It is zero in a new
// file, so an empty database starts at the first script. The cursor behind count() is closed
// before this returns, so no open read stands in the way of the scripts that follow.
int schemaVersion(Store& store) {
    return store.count("PRAGMA user_version");
}

// With seven scripts, entries 0 to 6, the last one takes version 6 to 7 and this returns 7.
// Appending a script raises the number with no other edit.
int currentSchemaVersion() {
    return static_cast<int>(migrations.size());
}

// Goes only forwards: when `upTo` is at or below the version found, the loop does not run and the
// database stays as it is. With the default, a database at version 2 gets entries 2 to 6 and ends
// at 7; with `upTo` 4 it gets entries 2 and 3 and ends at 4. `upTo` must not exceed
// currentSchemaVersion(), since it bounds the index into the array.
void upgradeSchema(Store& store, int upTo) {
    // The cast also deals with a negative number in the file: it becomes a huge unsigned one,
    // which the next test refuses.
    const auto found = static_cast<std::size_t>(schemaVersion(store));
    // Tested before anything is written, so a refused database is left untouched. A version equal
    // to the number of scripts passes, and then nothing is left to run.
    if (found > migrations.size()) throw std::runtime_error("the database was written by a newer version of Pinvale");
    // Any negative number means all scripts. Zero is a real target, for which no script runs.
    const std::size_t wanted = upTo < 0 ? migrations.size() : static_cast<std::size_t>(upTo);
    for (std::size_t version = found; version < wanted; ++version) {
        // A script may carry rows over as well as change tables. The board script packs value and
        // turn into one number, (2147483647 - value) * 2^31 + turn, so ascending order puts higher
        // values first and earlier writes first among equals. A score of 2147483646 written third
        // gets 2147483648 + 3 = 2147483651, behind a score of 2147483647 written ninth, which gets
        // 9. Its count tree has 15 levels, each reading four more bits of that number, so a node's
        // children start at 16 times its own number.
        store.runScript(migrations[version]);
        store.runScript(fmt::format("PRAGMA user_version = {}", version + 1));
    }
}

} // namespace pinvale::service
