/*
 * Carries out maintenance commands on the game's database, from backups and settings to bans,
 * reports and levels. A change and the lookups it rests on share one write callback, and the
 * message is returned only after that has succeeded; a failure leaves as an exception instead.
 * Players are named by id or name and go through resolve, while moderate and deleteLevel first
 * describe their item, which also proves that it exists. restore differs from the rest: it works
 * on paths and replaces the whole file, without using the opened database.
 */
#include "service/Admin.h"

#include <fmt/format.h>

#include "platform/core/Dates.h"
#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "service/DatabaseFiles.h"
#include "service/StartingData.h"
#include "service/rules/Accounts.h"
#include "service/rules/Catalog.h"
#include "service/rules/Currencies.h"
#include "service/rules/KnownSettings.h"
#include "service/rules/Periods.h"
#include "service/rules/PlayerData.h"
#include "service/rules/Settings.h"
#include "service/store/DatabaseLock.h"
#include "service/store/Schema.h"

namespace pinvale::service {
namespace {

/// Ids come first, so that nobody can divert a command by taking another player's id for a name.
std::string resolve(Store& store, const std::string& player) {
    if (store.exists("SELECT 1 FROM players WHERE id = ?", {player})) return player;
    const auto id = accounts::idOfName(store, player);
    // An unknown player ends the command here, before the caller has changed anything.
    require(id.has_value(), ErrorCode::NotFound, "no player has the id or name " + player);
    return *id;
}

/// Names and ids are the players' own texts: escaped, they cannot forge a line or steer a terminal.
std::string describePlayer(Store& store, const std::string& id) {
    // A player without a name is described by the id alone.
    const auto row = store.query("SELECT name FROM players WHERE id = ?", {id});
    const auto name = row ? row.optionalText(0) : std::nullopt;
    return name ? fmt::format("{:?} ({})", *name, id) : id;
}

/// When the ban in force ends; empty without one, and the end of time for a permanent one.
std::optional<TimePoint> banEnd(Store& store, const std::string& id, TimePoint now) {
    // The reason marks a ban, not the end: no reason means no ban, a reason without an end means a
    // permanent one. An end that has passed counts as no ban, although the row still holds it.
    const auto row = store.query("SELECT ban_end FROM players WHERE id = ? AND ban_reason IS NOT NULL", {id});
    if (!row) return std::nullopt;
    if (row.isNull(0)) return TimePoint::max();
    return row.time(0) > now ? std::optional(row.time(0)) : std::nullopt;
}

std::string describeEnd(std::optional<TimePoint> until) {
    // An empty time means a permanent ban here, whereas from banEnd it means none. Callers have to
    // turn TimePoint::max() into an empty value first.
    return until ? "until " + formatDate(*until, DateForm::Iso) : "for ever";
}

/// The game's reasons for a report, by number.
constexpr std::array<const char*, 10> reportCategories{
    "none",           "offensive content", "child exploitation", "malware or virus",    "privacy concerns",
    "misleading app", "poor performance",  "review response",    "spam or advertising", "profanity"};

std::string labelOf(std::span<const char* const> labels, int number) {
    // The sign is tested before the cast, which would make a negative number huge. As a category,
    // 8 reads "spam or advertising", while 12 has no label and comes back as "12".
    const bool known = number >= 0 && static_cast<std::size_t>(number) < labels.size();
    return known ? labels[static_cast<std::size_t>(number)] : std::to_string(number);
}

std::string describeItem(Store& store, const std::string& itemId) {
    const auto row = store.query("SELECT levelTitle, creatorDisplayName FROM items WHERE id = ?", {itemId});
    // Callers rely on this refusal to stop before they change an item that does not exist.
    require(static_cast<bool>(row), ErrorCode::NotFound, "there is no item " + itemId);
    return fmt::format("{} ({:?} by {:?})", itemId, row.text(0), row.text(1));
}

std::optional<TimePoint> optionalTime(const Rows& row, int column) {
    return row.isNull(column) ? std::nullopt : std::optional(row.time(column));
}

/// Anything else could not be sent to the players.
void requireUtf8(const std::string& text) {
    require(isValidUtf8(text), ErrorCode::Invalid, "a text is not valid UTF-8");
}

/// The time of the newest change that the database records: a sign-in, a player's data, a level, a report, a room.
std::optional<TimePoint> newestWrite(Store& store) {
    // An empty table adds a null, which the outer max skips. The aggregate returns one row even if
    // all of them are empty, so the null test below has a row to read.
    const auto row = store.query(
        "SELECT max(time) FROM (SELECT max(last_sign_in) AS time FROM players UNION ALL SELECT max(joined) FROM players"
        " UNION ALL SELECT max(updated) FROM player_data UNION ALL SELECT max(created) FROM items"
        " UNION ALL SELECT max(reported) FROM reports UNION ALL SELECT max(created) FROM rooms"
        " UNION ALL SELECT max(updated) FROM room_data UNION ALL SELECT max(applied) FROM applied_changes)");
    return row.isNull(0) ? std::nullopt : std::optional(row.time(0));
}

/// A restore through a symbolic link replaces the file that it leads to, and leaves the link.
std::filesystem::path linkTarget(const std::filesystem::path& database) {
    std::error_code unknown;
    // With an error code, a path that cannot be examined counts as no link and is used as it
    // stands. weakly_canonical also accepts a target that does not exist yet.
    return std::filesystem::is_symlink(database, unknown) ? std::filesystem::weakly_canonical(database) : database;
}

} // namespace

Admin::Admin(const std::filesystem::path& database, const Clock& clock)
    : file_(database), clock_(clock), database_(openDatabase(database, assetPath("service"), clock.now())) {}

Admin::~Admin() = default;

void Admin::backUp(const std::filesystem::path& file) {
    std::error_code unknown;
    // The files themselves are compared, so another path to the same database is caught too. For a
    // backup that does not exist yet the comparison fails and yields false, which lets it through.
    require(!std::filesystem::equivalent(file, file_, unknown), ErrorCode::Invalid,
            "the backup cannot replace the database itself");
    // A journal there would be applied to the copy as soon as something opened it.
    require(!std::filesystem::exists(withSuffix(file, "-wal")), ErrorCode::Conflict,
            file.string() + " has a journal beside it: it may be a database in use");
    writeCopy(file, [&](Store& destination) {
        // The copy is made within one read, and then the copy itself is checked, not the source.
        database_->read([&](Store& store) { store.copyTo(destination); });
        requireSound(file_, destination);
    });
}

std::string Admin::restore(const std::filesystem::path& link, const std::filesystem::path& backup) {
    require(std::filesystem::is_regular_file(backup), ErrorCode::NotFound, "there is no file " + backup.string());
    // The link is resolved first, so that the lock and the journals to remove belong to the real
    // file and not to the link's name.
    const std::filesystem::path database = linkTarget(link);
    DatabaseLock lock(database, DatabaseLock::Kind::Sole);
    // The time is read before the copy opens the backup, so the message gives the one that the
    // file had beforehand.
    const auto made = std::chrono::floor<std::chrono::milliseconds>(
        std::chrono::file_clock::to_sys(std::filesystem::last_write_time(backup)));
    std::optional<TimePoint> newest;
    const auto copyBackup = [&](Store& copy) {
        // Only opening and copying are wrapped, so that such an error names the backup. A refusal
        // by requireSound below passes on unchanged.
        try {
            Store(backup).copyTo(copy);
        } catch (const std::exception& failure) {
            throw Refusal(ErrorCode::Invalid, backup.string() + ": " + failure.what());
        }
        requireSound(backup, copy);
        // The newest change is read from the copy, so it describes what the restored database
        // holds.
        newest = newestWrite(copy);
    };
    // The old journals belong to the old file: left beside the new one, they would be replayed into it.
    const auto removeJournals = [&] {
        for (const char* journal : {"-wal", "-shm", "-journal"}) std::filesystem::remove(withSuffix(database, journal));
    };
    writeCopy(database, copyBackup, removeJournals);
    lock.keep();
    return fmt::format("restored {} from {}, written at {}; its newest change is of {}", database.string(),
                       backup.string(), formatDate(made, DateForm::Iso),
                       newest ? formatDate(*newest, DateForm::Iso) : "(none)");
}

std::string Admin::setSetting(const std::string& key, const std::string& value) {
    requireUtf8(key);
    requireUtf8(value);
    // The value is checked before the write begins, so a refused one never reaches the database.
    settings::check(key, value);
    database_->write([&](Store& store) {
        settings::set(store, key, value);
        // reschedule is given nothing but the store, so the new value has to be in there first.
        // Sharing the write keeps the setting and the schedule from drifting apart.
        periods::reschedule(store);
    });
    return fmt::format("set {} to {:?}", key, value);
}

std::vector<SettingValue> Admin::settings() {
    // Everything stored is collected first, then matched against the known settings; what is left
    // over has no known meaning.
    std::map<std::string, std::string> stored;
    database_->read([&](Store& store) {
        for (auto row = store.query("SELECT key, value FROM settings"); row; row.next()) {
            stored.emplace(row.text(0), row.text(1));
        }
    });
    std::vector<SettingValue> list;
    for (const settings::Known& setting : settings::known()) {
        const auto found = stored.find(std::string(setting.key));
        // A setting that was never stored has an empty third field, which tells it from one stored
        // with its default value.
        list.push_back({std::string(setting.key), settings::describe(setting.value),
                        found == stored.end() ? std::nullopt : std::optional(found->second),
                        std::string(setting.meaning)});
        // Removing each match leaves just the unknown keys for the loop below, which lists them in
        // the map's order with no default and no meaning.
        if (found != stored.end()) stored.erase(found);
    }
    for (auto& [key, value] : stored) list.push_back({key, "", value, ""});
    return list;
}

std::string Admin::setCurator(const std::string& player, bool curator) {
    std::string who;
    bool wasCurator = false;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        // This is read before the new value is written, or the message could not tell a removal
        // from a command that changed nothing.
        wasCurator = store.exists("SELECT 1 FROM player_data WHERE player = ? AND key = ? AND value = '1'",
                                  {id, online::curatorKey});
        Context context{store, clock_.now()};
        // Taking the tools away stores "0" and keeps the row. The checks for a curator look for
        // '1', so both "0" and a missing row mean no.
        playerData::setServerKey(context, id, online::curatorKey, curator ? "1" : "0");
        who = describePlayer(store, id);
    });
    if (curator) return "made " + who + " a curator";
    return wasCurator ? "took the curator tools from " + who : who + " had no curator tools";
}

std::string Admin::ban(const std::string& player, const std::string& reason, std::optional<TimePoint> until,
                       bool replace) {
    requireUtf8(reason);
    std::string who;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        const auto current = banEnd(store, id, clock_.now());
        // Without replace, a ban may be prolonged but not shortened. One until June gives way to
        // one until July or to a permanent one, which counts as the latest time; a permanent ban
        // refuses any dated one.
        require(replace || !current || *current <= until.value_or(TimePoint::max()), ErrorCode::Conflict,
                fmt::format("{} is banned {}; pass --replace to end that sooner", describePlayer(store, id),
                            describeEnd(current == TimePoint::max() ? std::nullopt : current)));
        accounts::ban(store, id, reason, until);
        // The description is made within the write and kept for the message, which is built after
        // the callback has ended.
        who = describePlayer(store, id);
    });
    return fmt::format("banned {} {}: {:?}", who, describeEnd(until), reason);
}

std::string Admin::unban(const std::string& player) {
    std::string who;
    bool wasBanned = false;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        // This has to come before the ban is lifted. A ban that has run out counts as none in the
        // message, yet unban is still called for it.
        wasBanned = banEnd(store, id, clock_.now()).has_value();
        accounts::unban(store, id);
        who = describePlayer(store, id);
    });
    return wasBanned ? "lifted the ban of " + who : who + " was not banned";
}

std::string Admin::setPlayerKey(const std::string& player, const std::string& key, const std::string& value) {
    requireUtf8(value);
    std::string who;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        // The context joins the store of this write with the present time, and the new value is
        // written through it.
        Context context{store, clock_.now()};
        playerData::setServerKey(context, id, key, value);
        who = describePlayer(store, id);
    });
    return fmt::format("set {} of {} to {:?}", key, who, value);
}

std::vector<ItemReport> Admin::reports() {
    std::vector<ItemReport> list;
    database_->read([&](Store& store) {
        // The reporter has to exist for a report to be listed. The item and its creator are joined
        // loosely, so a report of a deleted level still appears, with its creator's fields empty.
        auto row = store.query(
            "SELECT reported, item, player, reports.category, reason, reporter.name, items.creatorAccountID,"
            " creator.name"
            " FROM reports JOIN players AS reporter ON reporter.id = reports.player"
            " LEFT JOIN items ON items.id = reports.item LEFT JOIN players AS creator ON creator.id = creatorAccountID"
            " ORDER BY reports.rowid");
        for (; row; row.next()) {
            // The category is given both as its number and as its label, so one that has no label
            // can still be told.
            list.push_back({row.time(0), row.text(1), row.text(2), row.integer(3), row.text(4), row.optionalText(5),
                            row.optionalText(6), row.optionalText(7), labelOf(reportCategories, row.integer(3))});
        }
    });
    return list;
}

std::string Admin::clearReports(const std::string& itemId, const std::optional<std::string>& reporter) {
    int cleared = 0;
    std::string by;
    database_->write([&](Store& store) {
        if (reporter) {
            const std::string id = resolve(store, *reporter);
            // Only this reporter's reports of the item go; without a reporter, the other branch
            // removes them all.
            cleared = store.run("DELETE FROM reports WHERE item = ? AND player = ?", {itemId, id});
            by = " by " + describePlayer(store, id);
        } else {
            cleared = store.run("DELETE FROM reports WHERE item = ?", {itemId});
        }
    });
    // Throwing after the write loses nothing, because a count of 0 means that no row was deleted.
    require(cleared > 0, ErrorCode::NotFound, "there is no such report of " + itemId);
    return fmt::format("cleared {} report{} of {}{}", cleared, cleared == 1 ? "" : "s", itemId, by);
}

PlayerRecord Admin::player(const std::string& player) {
    PlayerRecord record;
    database_->read([&](Store& store) {
        const std::string id = resolve(store, player);
        const auto row = store.query("SELECT name, joined, last_sign_in FROM players WHERE id = ?", {id});
        // The empty values hold the places of the ban and the curator flag, which are filled in
        // below.
        record = {id, row.optionalText(0), {}, {}, false, optionalTime(row, 1), optionalTime(row, 2)};
        if (const auto end = banEnd(store, id, clock_.now())) {
            record.banReason = store.query("SELECT ban_reason FROM players WHERE id = ?", {id}).text(0);
            // A reason without an end stands for a permanent ban, and TimePoint::max() never
            // reaches the record. Without a ban both stay empty.
            if (*end != TimePoint::max()) record.banEnd = end;
        }
        record.curator = store.exists("SELECT 1 FROM player_data WHERE player = ? AND key = ? AND value = '1'",
                                      {id, online::curatorKey});
        record.coins = currencies::coinsOf(store, id);
        for (const std::string_view key : playerData::serverKeyNames()) {
            // The curator key already has its own field in the record, so it is left out of the
            // list.
            if (key == online::curatorKey) continue;
            const auto value = store.query("SELECT value FROM player_data WHERE player = ? AND key = ?", {id, key});
            // A key that the player has no row for is left out, not listed as empty.
            if (value) record.serverKeys.emplace(key, value.text(0));
        }
    });
    return record;
}

std::vector<LevelRecord> Admin::levelsOf(const std::string& player) {
    std::vector<LevelRecord> list;
    database_->read([&](Store& store) {
        const std::string id = resolve(store, player);
        // serial settles the order of levels created at the same time. The inner count gives 0 for
        // a level that nobody reported.
        auto row = store.query(
            "SELECT id, content_type, levelTitle, created, moderation, listed,"
            " (SELECT count(*) FROM reports WHERE item = items.id)"
            " FROM items WHERE creatorAccountID = ? ORDER BY created, serial",
            {id});
        for (; row; row.next()) {
            list.push_back({row.text(0), row.text(1), row.text(2), row.time(3),
                            labelOf(moderationStates, row.integer(4)), row.integer(5) != 0, row.integer(6)});
        }
    });
    return list;
}

std::string Admin::moderate(const std::string& itemId, const std::string& state, const std::string& reason) {
    requireUtf8(reason);
    const auto found = std::ranges::find(moderationStates, state);
    require(found != moderationStates.end(), ErrorCode::Invalid,
            "a moderation state is none, awaiting, approved or rejected");
    // The position in moderationStates becomes the status: the third entry gives 2. The order of
    // that array therefore has to match the values of the enum, and levelsOf turns the numbers
    // back into words by the same array.
    const auto status = static_cast<online::ModerationStatus>(found - moderationStates.begin());
    std::string what;
    database_->write([&](Store& store) {
        // An unknown item is refused here, before setModeration runs.
        what = describeItem(store, itemId);
        catalog::setModeration(store, itemId, status, reason);
    });
    return fmt::format("set the moderation of {} to {}", what, state);
}

std::string Admin::deleteLevel(const std::string& itemId) {
    std::string what;
    database_->write([&](Store& store) {
        // The title and the creator have to be read before the row is erased, since the message
        // still names them.
        what = describeItem(store, itemId);
        catalog::erase(store, itemId);
    });
    return "deleted " + what;
}

} // namespace pinvale::service
