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

/// The service over HTTP. It serves on threads of its own from construction on; its destructor lets the requests in
/// hand finish.
class Server {
public:
    /// Throws when the database, the certificate or the port cannot be used, or another server holds the database.
    Server(const ServerOptions& options, const Clock& clock);
    ~Server();

    const std::string& url() const;
    /// Whether the database was made by this start.
    bool createdDatabase() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
};

} // namespace pinvale::service
