/*
 * Runs all transactions on one SQLite file. Each read borrows a connection from a pool, while
 * writes queue for a single connection: the first waiting thread to find no commit under way takes
 * the whole queue, commits it and wakes the others. The constructor checks access first, then
 * upgrades the schema through that same write path.
 */
#include "service/store/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <utility>

#include "service/store/Schema.h"

namespace pinvale::service {
namespace {

/// Runs `work` and returns what it threw, if anything.
std::exception_ptr attempt(const Database::Work& work, Store& store) {
    try {
        work(store);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

bool hasTables(Store& store) {
    return store.exists("SELECT 1 FROM sqlite_master", {});
}

constexpr std::array journalSuffixes{"-wal", "-shm", "-journal"};

std::filesystem::path withSuffix(std::filesystem::path file, const char* suffix) {
    return file += suffix;
}

/// SQLite would open an unwritable database read-only, and fail at the first write; and its journals, which it must
/// write as well, are named only then.
const std::filesystem::path& writable(const std::filesystem::path& file) {
    const auto require = [](const std::filesystem::path& path) {
        // An absent file passes, since the check on the folder below covers creating it.
        // AT_EACCESS asks for the effective user, the one that opening the file goes by.
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return;
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), std::strerror(errno)));
    };
    require(file);
    for (const char* suffix : journalSuffixes) require(withSuffix(file, suffix));
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        throw std::runtime_error(
            fmt::format("cannot write in the folder {}: {}", folder.string(), std::strerror(errno)));
    }
    return file;
}

} // namespace

void rethrowNaming(const std::filesystem::path& file) {
    const auto named = [&](const std::exception& failure) {
        return fmt::format("{}: {}", file.string(), failure.what());
    };
    try {
        // Needs an exception being handled, so call this only from a catch block; without one, the
        // bare throw ends the process. Other standard exceptions come out as runtime_error,
        // whatever their type was.
        throw;
    } catch (const DamagedDatabase& failure) {
        throw DamagedDatabase(named(failure));
    } catch (const std::exception& failure) {
        if (isDamage(failure)) throw DamagedDatabase(named(failure));
        throw std::runtime_error(named(failure));
    }
}

// Looks before the writer connection opens, since opening may create the file.
Database::NewFile::NewFile(const std::filesystem::path& file) : file(file), isNew(!std::filesystem::exists(file)) {}

Database::NewFile::~NewFile() {
    if (isNew && !keep) removeDatabaseFiles(file);
}

Database::FileId Database::idOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        throw std::runtime_error(fmt::format("{} is gone: {}", file.string(), std::strerror(errno)));
    }
    return {status.st_dev, status.st_ino};
}

// The function try block also catches what the member initializers throw. The members are already
// destroyed in its handler, which therefore uses the parameter `file` and not `file_`.
Database::Database(const std::filesystem::path& file, const Work& fill) try
    : file_(writable(file)), newFile_(file), writer_(file), opened_(idOf(file)) {
    write([&](Store& store) {
        // Taken before the upgrade, because `fill` depends on the state found. Version 0 without
        // tables is an empty database; version 0 with tables is someone else's.
        const bool isEmpty = schemaVersion(store) == 0;
        if (isEmpty && hasTables(store)) throw DamagedDatabase("not a Pinvale database");
        upgradeSchema(store);
        if (isEmpty) fill(store);
    });
    newFile_.keep = true;
} catch (...) {
    rethrowNaming(file);
}

void Database::probe() {
    if (idOf(file_) != opened_) throw std::runtime_error(file_.string() + " has been replaced by another file");
    write([](Store&) {}); // Takes the write lock, and commits nothing.
    read([](Store& store) {
        std::vector<std::string> tables;
        for (auto row = store.query("SELECT name FROM sqlite_master WHERE type = 'table'"); row; row.next()) {
            tables.push_back(row.text(0));
        }
        // The names are this service's own, from its schema.
        // Every column, so that an index that covers the table cannot stand in for it.
        for (const std::string& table : tables) store.queryOnce(fmt::format("SELECT * FROM \"{}\" LIMIT 1", table), {});
    });
}

void Database::read(const Work& work) {
    auto reader = takeReader();
    reader->run("BEGIN");
    // The failure is held back so that the transaction ends and the connection returns to the pool
    // before the caller sees it.
    const auto failure = attempt(work, *reader);
    reader->run("ROLLBACK");
    {
        const std::lock_guard lock(readersMutex_);
        idleReaders_.push_back(std::move(reader));
    }
    if (failure) std::rethrow_exception(failure);
}

std::unique_ptr<Store> Database::takeReader() {
    std::unique_lock lock(readersMutex_);
    if (idleReaders_.empty()) {
        // Opening a connection happens outside the lock, so it does not hold up other readers. The
        // pool grows to the largest number of reads that ran at once.
        lock.unlock();
        return std::make_unique<Store>(file_);
    }
    auto reader = std::move(idleReaders_.back());
    idleReaders_.pop_back();
    return reader;
}

// The queue points at `own` on this stack, which is sound because the call does not return before
// `done` is set. `work` must not call write() on the same database: it would wait for the commit
// that is running it.
void Database::write(const Work& work) {
    Write own{work};
    std::unique_lock lock(writesMutex_);
    waitingWrites_.push_back(&own);
    committed_.wait(lock, [&] { return own.done || !committing_; });

    if (!own.done) {
        committing_ = true;
        const auto batch = std::exchange(waitingWrites_, {});
        // Writes that arrive during the commit can queue meanwhile, and form the next batch.
        lock.unlock();
        commit(batch);
        lock.lock();
        // Marked under the same lock that clears `committing_`, so a thread that wakes up not done
        // is still in the queue. Once the lock is released, the owners may return and their
        // entries are gone.
        for (Write* write : batch) write->done = true;
        committing_ = false;
        committed_.notify_all();
    }
    if (own.failure) std::rethrow_exception(own.failure);
}

void Database::commit(const std::vector<Write*>& batch) noexcept {
    try {
        writer_.run("BEGIN IMMEDIATE");
        for (Write* write : batch) {
            writer_.run("SAVEPOINT request");
            write->failure = attempt(write->work, writer_);
            // Undoes this write alone: if the second of three throws, the first and third still
            // commit. ROLLBACK TO leaves the savepoint open, so RELEASE follows in both cases.
            if (write->failure) writer_.run("ROLLBACK TO request");
            writer_.run("RELEASE request");
        }
        writer_.run("COMMIT");
    } catch (...) {
        writer_.rollBack();
        for (Write* write : batch) {
            // When the transaction itself fails, no write took effect, so those without a failure
            // of their own get this one.
            if (!write->failure) write->failure = std::current_exception();
        }
    }
}

} // namespace pinvale::service
