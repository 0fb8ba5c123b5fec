#pragma once

#include "service/store/Database.h"

namespace pinvale::service {

/// Opens a database. A new one is filled from `folder`, whose files `assets/service/README.md` describes. A fault in
/// them throws, and leaves the database empty.
std::unique_ptr<Database> openDatabase(const std::filesystem::path& file, const std::filesystem::path& folder,
                                       TimePoint now);

} // namespace pinvale::service
