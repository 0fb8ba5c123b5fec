// clang-format off
#include "userlevels/CollectionUI.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void CollectionUI::SetLevelCollection(std::shared_ptr<LevelCollection> collection) {} // PENDING

} // namespace pinvale
