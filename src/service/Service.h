#pragma once

#include <atomic>

#include "service/store/Database.h"
#include "service/store/DatabaseLock.h"
#include "service/wire/Message.h"

namespace pinvale::service {

/// The online service on one database, whichever way requests reach it. Safe from any thread.
class Service {
public:
    /// A new database is filled from the folder `startingData`, as of `now`. A server holds the database alone, and
    /// games share it; a conflict throws before the database is touched.
    Service(const std::filesystem::path& database, const std::filesystem::path& startingData, TimePoint now,
            DatabaseLock::Kind use = DatabaseLock::Kind::Shared);

    /// Carries a request out in one transaction. After an error nothing has changed; after an answer every change is
    /// on the disk.
    wire::Reply handle(const wire::Request& request);

    /// Whether this service created its database.
    bool createdDatabase() const { return lock_.created(); }

    /// False once a request has found the database damaged, or when it is no longer the file at its path, or cannot
    /// be read or written now.
    bool isReadable();

    /// Checks the whole file, as a server does at its start: damage anywhere in it, not only where requests and the
    /// health check read, is logged and counts as found by a request.
    void checkWholeDatabase(const std::filesystem::path& database);

    /// Whether a request has found the database damaged.
    bool damageSeen() const { return damageSeen_; }

    /// Replaces the content of `destination` with one snapshot of the database, while requests go on.
    void copyTo(Store& destination);

private:
    /// `caller` becomes the id of the player who signed the request, once known.
    wire::Reply reply(const wire::Request& request, std::string& caller);
    std::string answer(const wire::Request& request, std::string& caller);

    DatabaseLock lock_;
    std::unique_ptr<Database> database_;
    std::string signingKey_;
    std::atomic<bool> damageSeen_ = false;
};

} // namespace pinvale::service
