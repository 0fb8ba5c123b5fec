#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildModes(Stage&) {} // PENDING

void wireModes(Stage&) {} // PENDING

} // namespace pinvale::content
