#pragma once

#include <chrono>

#include "service/wire/Message.h"

namespace pinvale::service {

/// Takes one request at a time to the service, on the client's worker thread.
class Transport {
public:
    using Instant = std::chrono::steady_clock::time_point;

    virtual ~Transport() = default;

    /// Blocks until the reply. Throws when there is none. A timeout counts from `queuedAt`.
    virtual wire::Reply exchange(const wire::Request& request, Instant queuedAt) = 0;

    /// Safe from any thread: what `OnlineService::takeDataNotice` gives.
    virtual std::optional<online::DataNotice> takeDataNotice() { return std::nullopt; }
};

} // namespace pinvale::service
