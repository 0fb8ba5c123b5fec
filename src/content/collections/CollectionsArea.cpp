#include "content/Areas.h"
#include "content/Stage.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale::content {

void buildCollections(Stage& stage) { // PENDING
    stage.addManager<SwipePageCollections>("SwipePageCollections");
}

void wireCollections(Stage&) {} // PENDING

} // namespace pinvale::content
