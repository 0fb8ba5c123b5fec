#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildBoards(Stage&) {} // PENDING

void wireBoards(Stage&) {} // PENDING

} // namespace pinvale::content
