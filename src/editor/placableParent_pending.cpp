// clang-format off
#include "editor/placableParent.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void placableParent::ConnectObject(Ref<placableObject> placable) {} // PENDING

} // namespace pinvale
