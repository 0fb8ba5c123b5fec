#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildBackend(Stage&) {} // PENDING

void wireBackend(Stage&) {} // PENDING

} // namespace pinvale::content
