#pragma once

#include "service/store/Store.h"

namespace pinvale::service {

/// 0 for an empty database.
int schemaVersion(Store& store);

/// The version that upgradeSchema() brings a database to.
int currentSchemaVersion();

/// Applies the migrations that the database lacks, up to version `upTo` (by default the latest). Throws for a database
/// that a newer release has written.
void upgradeSchema(Store& store, int upTo = -1);

} // namespace pinvale::service
