/*
 * Holds a flock on the database file for the object's lifetime, and remembers whether it created
 * that file, which decides if the file is removed at the end.
 */
#include "service/store/DatabaseLock.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/storage/FileDescriptor.h"
#include "service/store/Store.h"

namespace pinvale::service {

DatabaseLock::DatabaseLock(const std::filesystem::path& database, Kind kind) : database_(database) {
    // O_EXCL makes creating the file and learning that it was absent one step, so two processes
    // cannot both believe they created it.
    file_ = std::make_unique<FileDescriptor>(database, O_RDWR | O_CREAT | O_EXCL);
    created_ = static_cast<bool>(*file_);
    if (!created_ && errno == EEXIST) file_ = std::make_unique<FileDescriptor>(database, O_RDWR);
    if (!*file_) throw std::runtime_error(fmt::format("cannot open {}: {}", database.string(), std::strerror(errno)));
    if (::flock(file_->number(), (kind == Kind::Sole ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("cannot lock {}: {}", database.string(), std::strerror(errno)));
    }
    // A shared lock is refused only by a sole one, a sole lock by either kind.
    const char* holder = kind == Kind::Sole ? "another server or a game" : "a server";
    throw std::runtime_error(fmt::format("{} is using the database {}", holder, database.string()));
}

DatabaseLock::~DatabaseLock() {
    file_.reset();
    if (created_ && !kept_) removeDatabaseFiles(database_);
}

} // namespace pinvale::service
