#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildCosmetics(Stage&) {} // PENDING

void wireCosmetics(Stage&) {} // PENDING

} // namespace pinvale::content
