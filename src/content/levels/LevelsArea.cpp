#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildLevels(Stage&) {} // PENDING

void wireLevels(Stage&) {} // PENDING

} // namespace pinvale::content
