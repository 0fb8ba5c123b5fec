#pragma once

#include <sys/types.h>

#include <array>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "service/store/Store.h"

namespace pinvale::service {

/// Rethrows the exception in hand with the name of the file in front of its reason, keeping whether it means damage.
[[noreturn]] void rethrowNaming(const std::filesystem::path& file);

/// Runs work in transactions on one database file. Safe from any thread.
class Database {
public:
    using Work = std::function<void(Store&)>;

    /// Brings the schema up to date. A new database is handed to `fill` in the transaction that creates it; if that
    /// fails, no file is left behind. Refuses a file that holds something other than this service's tables. What it
    /// throws names the file.
    Database(const std::filesystem::path& file, const Work& fill);

    /// Whether this object created the file.
    bool isNew() const { return newFile_.isNew; }

    /// Throws unless the file open is still the one at its path, it can be written, and the first page of every
    /// table can be read: a cheap sign that the file is sound.
    void probe();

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

    /// Removes the database that it saw created, unless told to keep it.
    struct NewFile {
        explicit NewFile(const std::filesystem::path& file);
        NewFile(const NewFile&) = delete;
        ~NewFile();

        std::filesystem::path file;
        bool isNew;
        bool keep = false;
    };

    /// Which file a path leads to.
    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const FileId&) const = default;
    };
    /// Throws when no file is at the path.
    static FileId idOf(const std::filesystem::path& file);

    std::filesystem::path file_;
    NewFile newFile_; ///< Before the connections, so that they are closed when it removes the file.

    Store writer_;
    FileId opened_; ///< The file that the connections have open.
    std::mutex writesMutex_;
    std::condition_variable committed_;
    std::vector<Write*> waitingWrites_;
    bool committing_ = false;

    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Store>> idleReaders_;
};

} // namespace pinvale::service
