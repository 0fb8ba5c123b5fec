#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildFeed(Stage&) {} // PENDING

void wireFeed(Stage&) {} // PENDING

} // namespace pinvale::content
