#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildWallet(Stage&) {} // PENDING

void wireWallet(Stage&) {} // PENDING

} // namespace pinvale::content
