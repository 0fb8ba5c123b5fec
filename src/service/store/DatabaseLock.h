#pragma once

#include <filesystem>
#include <memory>

namespace pinvale {
class FileDescriptor;
}

namespace pinvale::service {

/// Marks a database as in use until destroyed. A server holds it alone; games share it; a restore needs it alone.
///
/// The lock is taken on the database file itself, so every path to it (a hard or a symbolic link) meets the same lock.
/// It is a `flock`, which on Linux is independent of the POSIX locks that SQLite takes on the same file; and it keeps
/// the file open, so that closing it never drops a lock that SQLite holds.
class DatabaseLock {
public:
    enum class Kind { Shared, Sole };

    /// Throws when the lock is held in a way that excludes `kind`, or when the file cannot be opened for writing,
    /// naming the database and the reason. An absent database is created empty, readable by its owner only.
    DatabaseLock(const std::filesystem::path& database, Kind kind);
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    /// Removes the database, and its journals, if this lock created it and it was not kept.
    ~DatabaseLock();

    /// Whether the database was absent before this lock.
    bool created() const { return created_; }
    /// Keeps a database that this lock created, once something has been made of it.
    void keep() { kept_ = true; }

private:
    std::filesystem::path database_;
    std::unique_ptr<FileDescriptor> file_;
    bool created_ = false;
    bool kept_ = false;
};

} // namespace pinvale::service
