#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildEditor(Stage&) {} // PENDING

void wireEditor(Stage&) {} // PENDING

} // namespace pinvale::content
