#pragma once

#include "service/Connect.h"
#include "service/client/Transport.h"

namespace pinvale::service {

/// Throws `std::invalid_argument` unless `url` is "http://host[:port]" or "https://host[:port]".
std::unique_ptr<Transport> makeHttpTransport(const std::string& url, const RemoteOptions& options);

} // namespace pinvale::service
