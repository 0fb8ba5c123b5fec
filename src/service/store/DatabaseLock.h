#pragma once

#include <filesystem>
#include <memory>

namespace pinvale {
class FileDescriptor;
}

namespace pinvale::service {

/// Marks a database as in use, on a file beside it, until destroyed. A server holds it alone; games share it; a
/// restore needs it alone.
class DatabaseLock {
public:
    enum class Kind { Shared, Sole };

    /// Throws when the lock is held in a way that excludes `kind`, naming the database.
    DatabaseLock(const std::filesystem::path& database, Kind kind);
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    ~DatabaseLock();

private:
    std::unique_ptr<FileDescriptor> file_;
};

} // namespace pinvale::service
