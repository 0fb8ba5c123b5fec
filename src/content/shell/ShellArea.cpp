#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildLoaderScene(Stage&) {
    loadScene(1);
} // PENDING

void buildShell(Stage&) {} // PENDING

void wireShell(Stage&) {} // PENDING

} // namespace pinvale::content
