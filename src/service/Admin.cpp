#include "service/Admin.h"

#include <fmt/format.h>

#include "platform/core/Dates.h"
#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "service/StartingData.h"
#include "service/rules/Accounts.h"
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
    require(id.has_value(), ErrorCode::NotFound, "no player has the id or name " + player);
    return *id;
}

/// Names and ids are the players' own texts: escaped, they cannot forge a line or steer a terminal.
std::string describePlayer(Store& store, const std::string& id) {
    const auto row = store.query("SELECT name FROM players WHERE id = ?", {id});
    const auto name = row ? row.optionalText(0) : std::nullopt;
    return name ? fmt::format("{:?} ({})", *name, id) : id;
}

/// When the ban in force ends; empty without one, and the end of time for a permanent one.
std::optional<TimePoint> banEnd(Store& store, const std::string& id, TimePoint now) {
    const auto row = store.query("SELECT ban_end FROM players WHERE id = ? AND ban_reason IS NOT NULL", {id});
    if (!row) return std::nullopt;
    if (row.isNull(0)) return TimePoint::max();
    return row.time(0) > now ? std::optional(row.time(0)) : std::nullopt;
}

std::string describeEnd(std::optional<TimePoint> until) {
    return until ? "until " + formatDate(*until, DateForm::Iso) : "for ever";
}

/// Anything else could not be sent to the players.
void requireUtf8(const std::string& text) {
    require(isValidUtf8(text), ErrorCode::Invalid, "a text is not valid UTF-8");
}

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    return file += suffix;
}

/// A database and the journals that SQLite keeps beside it.
void removeDatabaseFiles(const std::filesystem::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(withSuffix(file, suffix));
}

/// Copied whole beside `file` first, so that `file` is never half written.
void writeCopy(
    const std::filesystem::path& file, const std::function<void(Store&)>& copy,
    const std::function<void()>& beforeReplacing = [] {}) {
    const auto partial = withSuffix(file, ".partial");
    removeDatabaseFiles(partial);
    try {
        {
            Store destination(partial);
            copy(destination);
        }
        beforeReplacing();
        std::filesystem::rename(partial, file);
    } catch (...) {
        removeDatabaseFiles(partial);
        throw;
    }
}

void requireSound(const std::filesystem::path& backup, Store& copy) {
    const int version = schemaVersion(copy);
    require(version > 0 && version <= currentSchemaVersion(), ErrorCode::Invalid,
            backup.string() + " is not a Pinvale database of this version");
    const std::string check = copy.query("PRAGMA quick_check(1)").text(0);
    require(check == "ok", ErrorCode::Invalid, backup.string() + " is damaged: " + check);
}

} // namespace

Admin::Admin(const std::filesystem::path& database, const Clock& clock)
    : file_(database), clock_(clock), database_(openDatabase(database, assetPath("service"), clock.now())) {}

Admin::~Admin() = default;

void Admin::backUp(const std::filesystem::path& file) {
    std::error_code unknown;
    require(!std::filesystem::equivalent(file, file_, unknown), ErrorCode::Invalid,
            "the backup cannot replace the database itself");
    // A journal there would be applied to the copy as soon as something opened it.
    require(!std::filesystem::exists(withSuffix(file, "-wal")), ErrorCode::Conflict,
            file.string() + " has a journal beside it: it may be a database in use");
    writeCopy(file, [&](Store& destination) { database_->read([&](Store& store) { store.copyTo(destination); }); });
}

void Admin::restore(const std::filesystem::path& database, const std::filesystem::path& backup) {
    require(std::filesystem::is_regular_file(backup), ErrorCode::NotFound, "there is no file " + backup.string());
    const DatabaseLock lock(database, DatabaseLock::Kind::Sole);
    const auto copyBackup = [&](Store& copy) {
        try {
            Store(backup).copyTo(copy);
        } catch (const std::exception& failure) {
            throw Refusal(ErrorCode::Invalid, backup.string() + ": " + failure.what());
        }
        requireSound(backup, copy);
    };
    // The old journals belong to the old file: left beside the new one, they would be replayed into it.
    const auto removeJournals = [&] {
        for (const char* journal : {"-wal", "-shm", "-journal"}) std::filesystem::remove(withSuffix(database, journal));
    };
    writeCopy(database, copyBackup, removeJournals);
}

std::string Admin::setSetting(const std::string& key, const std::string& value) {
    requireUtf8(key);
    requireUtf8(value);
    database_->write([&](Store& store) {
        settings::set(store, key, value);
        periods::reschedule(store);
    });
    return fmt::format("set {} to {:?}", key, value);
}

std::string Admin::setCurator(const std::string& player, bool curator) {
    std::string who;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        Context context{store, clock_.now()};
        playerData::setServerKey(context, id, online::curatorKey, curator ? "1" : "0");
        who = describePlayer(store, id);
    });
    return curator ? "made " + who + " a curator" : "took the curator tools from " + who;
}

std::string Admin::ban(const std::string& player, const std::string& reason, std::optional<TimePoint> until,
                       bool replace) {
    requireUtf8(reason);
    std::string who;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        const auto current = banEnd(store, id, clock_.now());
        require(replace || !current || *current <= until.value_or(TimePoint::max()), ErrorCode::Conflict,
                fmt::format("{} is banned {}; pass --replace to end that sooner", describePlayer(store, id),
                            describeEnd(current == TimePoint::max() ? std::nullopt : current)));
        accounts::ban(store, id, reason, until);
        who = describePlayer(store, id);
    });
    return fmt::format("banned {} {}: {:?}", who, describeEnd(until), reason);
}

std::string Admin::unban(const std::string& player) {
    std::string who;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        accounts::unban(store, id);
        who = describePlayer(store, id);
    });
    return "lifted the ban of " + who;
}

std::string Admin::setPlayerKey(const std::string& player, const std::string& key, const std::string& value) {
    requireUtf8(value);
    std::string who;
    database_->write([&](Store& store) {
        const std::string id = resolve(store, player);
        Context context{store, clock_.now()};
        playerData::setServerKey(context, id, key, value);
        who = describePlayer(store, id);
    });
    return fmt::format("set {} of {} to {:?}", key, who, value);
}

std::vector<ItemReport> Admin::reports() {
    std::vector<ItemReport> list;
    database_->read([&](Store& store) {
        auto row = store.query("SELECT reported, item, player, category, reason FROM reports ORDER BY rowid");
        for (; row; row.next()) list.push_back({row.time(0), row.text(1), row.text(2), row.integer(3), row.text(4)});
    });
    return list;
}

} // namespace pinvale::service
