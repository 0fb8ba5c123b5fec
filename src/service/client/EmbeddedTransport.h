#pragma once

#include <filesystem>
#include <memory>

#include "service/client/Transport.h"

namespace pinvale::service {

/// A database that cannot be opened makes every request fail, so that the game stays playable offline.
std::unique_ptr<Transport> makeEmbeddedTransport(const std::filesystem::path& database,
                                                 const std::filesystem::path& startingData, TimePoint now);

} // namespace pinvale::service
