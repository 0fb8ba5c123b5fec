#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "service/ConnectionGate.h"

namespace pinvale::service {

struct ServerOptions {
    std::filesystem::path database;
    std::filesystem::path startingData = assetPath("service");
    std::string host = "127.0.0.1";
    int port = 0;                      ///< 0 takes a free one.
    std::filesystem::path certificate; ///< With `key`, PEM files that switch HTTPS on.
    std::filesystem::path key;
    ConnectionLimits connections;
    bool trustProxy = false; ///< Callers' addresses come from the header X-Forwarded-For, which a proxy sets.
};

/// The service over HTTP. A few event loops hold the connections, each its share, so an idle or slow one costs a
/// buffer and a timer; requests are served on a small pool of workers, the only threads that wait on the database. It
/// serves from construction on; its destructor lets the requests in hand finish.
class Server {
public:
    /// Throws when the database, the certificate or the port cannot be used, or another server holds the database.
    /// Raises the process's soft limit of open files to its hard limit.
    Server(const ServerOptions& options, const Clock& clock);
    ~Server();

    const std::string& url() const;
    /// Whether the database was made by this start.
    bool createdDatabase() const;
    /// How many connections it can hold at once, by the limit of open files.
    std::size_t capacity() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

} // namespace pinvale::service
