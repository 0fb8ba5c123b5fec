// clang-format off
#include "userlevels/collectionsManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void collectionsManager::GetOnlineCollections() {} // PENDING

} // namespace pinvale
