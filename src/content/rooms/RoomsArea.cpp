#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildRooms(Stage&) {} // PENDING

void wireRooms(Stage&) {} // PENDING

} // namespace pinvale::content
