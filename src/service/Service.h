#pragma once

#include "service/store/Database.h"
#include "service/wire/Message.h"

namespace pinvale::service {

/// The online service on one database, whichever way requests reach it. Safe from any thread.
class Service {
public:
    /// A new database is filled from the folder `startingData`, as of `now`.
    Service(const std::filesystem::path& database, const std::filesystem::path& startingData, TimePoint now);

    /// Carries a request out in one transaction. After an error nothing has changed; after an answer every change is
    /// on the disk.
    wire::Reply handle(const wire::Request& request);

private:
    std::string answer(const wire::Request& request);

    std::unique_ptr<Database> database_;
    std::string signingKey_;
};

} // namespace pinvale::service
