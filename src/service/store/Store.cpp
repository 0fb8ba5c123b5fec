/*
 * Wraps one SQLite connection: it opens and configures the file, prepares statements and hands out
 * their results as cursors. The query functions differ in how long a prepared statement lives: as
 * long as the connection, while it is among the recently used, or for one cursor. All of them end
 * in the constructor of the cursor, which binds the parameters and takes the first step at once,
 * so a single-row change is done by the time it returns. The cursor's destructor resets the
 * statement, which makes a kept one ready for its next use.
 */
#include "service/store/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace pinvale::service {
namespace {

constexpr int busyTimeoutMilliseconds = 5000;

/// SQLite counts its allocations under one lock, at which all readers would queue. It can only be told not to before
/// its first use.
[[maybe_unused]] const int memoryStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// Chooses the bind call by the type that the variant holds; std::monostate becomes null. SQLiteCpp
// copies text and bytes here, so the caller's data need only last until the cursor is constructed.
struct Binder {
    SQLite::Statement& statement;
    int index;

    void operator()(std::monostate) const { statement.bind(index); }
    void operator()(std::int64_t number) const { statement.bind(index, number); }
    void operator()(double number) const { statement.bind(index, number); }
    void operator()(std::string_view text) const { statement.bind(index, std::string(text)); }
    void operator()(Blob blob) const { statement.bind(index, blob.bytes.data(), static_cast<int>(blob.bytes.size())); }
};

} // namespace

Rows::Rows(std::shared_ptr<SQLite::Statement> statement, std::span<const Parameter> parameters)
    : statement_(std::move(statement)) {
    // The destructor does not run for a constructor that throws, so a kept statement must be reset
    // here, or it would stay half used for the next caller.
    try {
        int index = 0;
        // SQLite numbers parameters from 1, hence the increment before use.
        for (const Parameter& parameter : parameters) std::visit(Binder{*statement_, ++index}, parameter.value);
        next();
    } catch (...) {
        statement_->tryReset();
        throw;
    }
}

Rows::~Rows() {
    // A reset keeps the bound values, so each use of a kept statement has to supply all its
    // parameters again.
    statement_->tryReset();
}

// Stop once the cursor is false: SQLiteCpp treats a step past the end as an error.
void Rows::next() {
    onRow_ = statement_->executeStep();
}

bool Rows::isNull(int column) const {
    return statement_->isColumnNull(column);
}

std::int64_t Rows::int64(int column) const {
    return statement_->getColumn(column).getInt64();
}

double Rows::number(int column) const {
    return statement_->getColumn(column).getDouble();
}

std::string Rows::text(int column) const {
    return statement_->getColumn(column).getString();
}

std::optional<std::string> Rows::optionalText(int column) const {
    return isNull(column) ? std::nullopt : std::optional(text(column));
}

namespace {

/// SQLite would create it as the umask allows, and the journals beside it take its mode. An empty file becomes a
/// database here too, so it is made private as well.
void createPrivately(const std::filesystem::path& file) {
    // O_EXCL makes this fail for a file that exists, so only a new one is created here, with its
    // mode set from the start.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) {
        ::close(descriptor);
        return;
    }
    std::error_code unknown;
    if (std::filesystem::is_regular_file(file, unknown) && std::filesystem::file_size(file, unknown) == 0) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     unknown);
    }
}

} // namespace

bool isDamage(const std::exception& failure) {
    if (dynamic_cast<const DamagedDatabase*>(&failure)) return true;
    const auto* database = dynamic_cast<const SQLite::Exception*>(&failure);
    if (!database) return false;
    constexpr int primaryCodeBits = 0xff; // The rest of an extended code says where.
    // For example, SQLITE_CORRUPT_INDEX is 779, and 779 & 0xff is 11, which is SQLITE_CORRUPT.
    const int code = database->getExtendedErrorCode() & primaryCodeBits;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

Store::Store(const std::filesystem::path& file) {
    createPrivately(file);
    // An absolute path cannot be taken for ":memory:" or a URI.
    connection_ = std::make_unique<SQLite::Database>(
        std::filesystem::absolute(file).string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOMUTEX,
        busyTimeoutMilliseconds);
    useWriteAheadLog();
    // These settings belong to the connection, not the file, so each new one repeats them. Without
    // foreign_keys the schema's references and cascades would have no effect.
    runScript("PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA temp_store = MEMORY");
}

Store::~Store() = default;

void Store::useWriteAheadLog() {
    // Switching the journal ignores the busy timeout, and two programs may be opening a new file at once.
    int result = SQLITE_BUSY;
    for (int waited = 0; result == SQLITE_BUSY && waited < busyTimeoutMilliseconds; ++waited) {
        if (waited > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        result = connection_->tryExec("PRAGMA journal_mode = WAL");
    }
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw DamagedDatabase(connection_->getErrorMsg());
    if (result != SQLITE_OK) throw std::runtime_error(connection_->getErrorMsg());
}

Rows Store::query(const std::string& sql, std::initializer_list<Parameter> parameters) {
    auto& statement = statements_[sql];
    // If preparing throws, the map keeps an empty entry, and the next call with the same text
    // tries again.
    if (!statement) statement = std::make_shared<SQLite::Statement>(*connection_, sql);
    return Rows(statement, {parameters.begin(), parameters.size()});
}

Rows Store::queryOnce(const std::string& sql, std::span<const Parameter> parameters) {
    return Rows(std::make_shared<SQLite::Statement>(*connection_, sql), parameters);
}

Rows Store::queryComposed(const std::string& sql, std::span<const Parameter> parameters) {
    auto kept = std::ranges::find(composed_, sql, &decltype(composed_)::value_type::first);
    if (kept == composed_.end()) {
        // The last entry is the one unused for longest. A cursor still open on it shares
        // ownership, so the statement outlives its removal.
        if (composed_.size() == composedKept) composed_.pop_back();
        composed_.emplace_back(sql, std::make_shared<SQLite::Statement>(*connection_, sql));
        kept = std::prev(composed_.end());
    }
    // Moves the entry to the front and keeps the order of the rest: with c wanted, a b c d becomes
    // c a b d.
    std::rotate(composed_.begin(), kept, std::next(kept));
    return Rows(composed_.front().second, parameters);
}

int Store::run(const std::string& sql, std::initializer_list<Parameter> parameters) {
    query(sql, parameters);
    // Counts the latest INSERT, UPDATE or DELETE on this connection; after another kind of
    // statement it still gives the earlier count.
    return connection_->getChanges();
}

bool Store::exists(const std::string& sql, std::initializer_list<Parameter> parameters) {
    return static_cast<bool>(query(sql, parameters));
}

int Store::count(const std::string& sql, std::initializer_list<Parameter> parameters) {
    return query(sql, parameters).integer(0);
}

void Store::runScript(const std::string& sql) {
    connection_->exec(sql);
}

void Store::rollBack() noexcept {
    connection_->tryExec("ROLLBACK");
}

void removeDatabaseFiles(const std::filesystem::path& file) {
    std::error_code ignored; // What cannot be removed is reported when it is written.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(std::filesystem::path(file) += suffix, ignored);
    }
}

void Store::copyTo(Store& destination) {
    sqlite3* target = destination.connection_->getHandle();
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", connection_->getHandle(), "main");
    if (!backup) throw std::runtime_error(sqlite3_errmsg(target));
    int result = SQLITE_BUSY;
    for (int waited = 0; (result == SQLITE_BUSY || result == SQLITE_LOCKED) && waited < busyTimeoutMilliseconds;
         ++waited) {
        if (waited > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // -1 copies all pages in one step, so a single read covers them and the copy is one
        // snapshot.
        result = sqlite3_backup_step(backup, -1);
    }
    // Has to run after a failed step too, as it frees the backup; only then may this throw.
    const int finished = sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE || finished != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(target));
}

} // namespace pinvale::service
