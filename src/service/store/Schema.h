#pragma once

#include "service/store/Store.h"

namespace pinvale::service {

/// 0 for an empty database.
int schemaVersion(Store& store);

/// Applies the migrations that the database lacks. Throws for a database that a newer release has written.
void upgradeSchema(Store& store);

} // namespace pinvale::service
