#pragma once

#include <filesystem>
#include <memory>

#include "service/client/Transport.h"

namespace pinvale::service {

/// The service inside the game, on the database in the game's data folder.
///
/// Each start checks the database. One that is damaged is set aside, with its journals, and the newest sound copy
/// (DatabaseCopies) takes its place; a copy is taken at every ten minutes of play at most and when the transport is
/// destroyed. A request that meets damage leads to the same at the next start. Both are told through
/// `takeDataNotice`. A database that cannot be opened at all makes every request fail, so that the game stays
/// playable offline. `clock` must outlive the transport.
std::unique_ptr<Transport> makeEmbeddedTransport(const std::filesystem::path& database,
                                                 const std::filesystem::path& startingData, const Clock& clock);

} // namespace pinvale::service
