// clang-format off
#include "editor/placableParent.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void placableParent::readLinks(const std::vector<int>& ids) {} // PENDING

} // namespace pinvale
