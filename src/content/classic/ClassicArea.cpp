#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildClassic(Stage&) {} // PENDING

void wireClassic(Stage&) {} // PENDING

} // namespace pinvale::content
