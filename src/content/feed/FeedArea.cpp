#include "content/Areas.h"
#include "content/Stage.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::content {

void buildFeed(Stage& stage) { // PENDING
    stage.addManager<swipePageLogic>("swipePageLogic");
}

void wireFeed(Stage&) {} // PENDING

} // namespace pinvale::content
