#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildPlay(Stage&) {} // PENDING

void wirePlay(Stage&) {} // PENDING

} // namespace pinvale::content
