#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "service/store/Store.h"

namespace pinvale::service {

/// Runs work in transactions on one database file. Safe from any thread.
class Database {
public:
    using Work = std::function<void(Store&)>;

    /// Brings the schema up to date. A new database is handed to `fill` in the transaction that creates it.
    Database(const std::filesystem::path& file, const Work& fill);

    /// Runs `work` on a snapshot, beside other readers and the writer.
    void read(const Work& work);

    /// Runs `work` alone and returns once its changes are on the disk. If it throws, they are undone.
    ///
    /// Writes that queue up behind a commit become nested transactions of the next one and share its sync.
    void write(const Work& work);

private:
    struct Write {
        const Work& work;
        std::exception_ptr failure;
        bool done = false;
    };

    void commit(const std::vector<Write*>& batch) noexcept;
    std::unique_ptr<Store> takeReader();

    std::filesystem::path file_;

    Store writer_;
    std::mutex writesMutex_;
    std::condition_variable committed_;
    std::vector<Write*> waitingWrites_;
    bool committing_ = false;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Store>> idleReaders_;
};

} // namespace pinvale::service
