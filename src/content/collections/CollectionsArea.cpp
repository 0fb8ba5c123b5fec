#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildCollections(Stage&) {} // PENDING

void wireCollections(Stage&) {} // PENDING

} // namespace pinvale::content
