#include "service/store/DatabaseLock.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/storage/FileDescriptor.h"

namespace pinvale::service {

DatabaseLock::DatabaseLock(const std::filesystem::path& database, Kind kind) {
    // The lock file is never removed: another program may be waiting on the one it opened.
    std::filesystem::path path = database;
    path += ".lock";
    file_ = std::make_unique<FileDescriptor>(path, O_RDWR | O_CREAT);
    if (!*file_) throw std::runtime_error(fmt::format("cannot open {}: {}", path.string(), std::strerror(errno)));
    if (::flock(file_->number(), (kind == Kind::Sole ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("cannot lock {}: {}", path.string(), std::strerror(errno)));
    }
    const char* holder = kind == Kind::Sole ? "another server or a game" : "a server";
    throw std::runtime_error(fmt::format("{} is using the database {}", holder, database.string()));
}

DatabaseLock::~DatabaseLock() = default;

} // namespace pinvale::service
