#include "service/store/Database.h"

#include <fmt/core.h>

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

} // namespace

void rethrowNaming(const std::filesystem::path& file) {
    const auto named = [&](const std::exception& failure) {
        return fmt::format("{}: {}", file.string(), failure.what());
    };
    try {
        throw;
    } catch (const DamagedDatabase& failure) {
        throw DamagedDatabase(named(failure));
    } catch (const std::exception& failure) {
        if (isDamage(failure)) throw DamagedDatabase(named(failure));
        throw std::runtime_error(named(failure));
    }
}

Database::NewFile::NewFile(const std::filesystem::path& file) : file(file), isNew(!std::filesystem::exists(file)) {}

Database::NewFile::~NewFile() {
    if (!isNew || keep) return;
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::remove(std::filesystem::path(file) += suffix, ignored);
    }
}

Database::Database(const std::filesystem::path& file, const Work& fill) try
    : file_(file), newFile_(file), writer_(file) {
    write([&](Store& store) {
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
        lock.unlock();
        return std::make_unique<Store>(file_);
    }
    auto reader = std::move(idleReaders_.back());
    idleReaders_.pop_back();
    return reader;
}

void Database::write(const Work& work) {
    Write own{work};
    std::unique_lock lock(writesMutex_);
    waitingWrites_.push_back(&own);
    committed_.wait(lock, [&] { return own.done || !committing_; });

    if (!own.done) {
        committing_ = true;
        const auto batch = std::exchange(waitingWrites_, {});
        lock.unlock();
        commit(batch);
        lock.lock();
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
            if (write->failure) writer_.run("ROLLBACK TO request");
            writer_.run("RELEASE request");
        }
        writer_.run("COMMIT");
    } catch (...) {
        writer_.rollBack();
        for (Write* write : batch) {
            if (!write->failure) write->failure = std::current_exception();
        }
    }
}

} // namespace pinvale::service
