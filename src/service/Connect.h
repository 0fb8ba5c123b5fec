#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Paths.h"
#include "platform/services/OnlineService.h"

namespace pinvale::service {

/// A client of the service run inside this process, on the database at `database`, which is created and filled
/// from the folder `startingData` when absent. Several clients may share one file. `clock` must outlive the client.
std::unique_ptr<online::OnlineService> connectEmbedded(
    const std::filesystem::path& database, const Clock& clock,
    const std::filesystem::path& startingData = assetPath("service"));

struct RemoteOptions {
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::filesystem::path trustedCertificates; ///< A PEM file to trust instead of the system's authorities.
};

/// A client of the `pinvale-server` at "http://host[:port]" or "https://host[:port]". Throws `std::invalid_argument`
/// for any other URL.
std::unique_ptr<online::OnlineService> connectRemote(const std::string& url, const RemoteOptions& options = {});

/// Where the embedded service keeps its database in a game's data folder.
inline std::filesystem::path embeddedDatabase(const std::filesystem::path& dataFolder) {
    return dataFolder / "service.db";
}

/// A game's client: of the server at `url`, or of the embedded service when that is empty.
inline std::unique_ptr<online::OnlineService> connect(const std::string& url, const std::filesystem::path& dataFolder,
                                                      const Clock& clock, const RemoteOptions& remote = {}) {
    return url.empty() ? connectEmbedded(embeddedDatabase(dataFolder), clock) : connectRemote(url, remote);
}

/// The game's `connect`, trusting the certificate in `serverCertificate`, when one is named, for a server over HTTPS.
inline auto connectTrusting(const std::filesystem::path& serverCertificate) {
    return [serverCertificate](const std::string& url, const std::filesystem::path& dataFolder, const Clock& clock) {
        return connect(url, dataFolder, clock, {.trustedCertificates = serverCertificate});
    };
}

} // namespace pinvale::service
