#include "content/Areas.h"
#include "content/Stage.h"
#include "userlevels/LevelSlots.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale::content {

void buildFeed(Stage& stage) { // PENDING
    stage.addManager<LevelSlots>("LevelSlots");
    const auto feed = stage.addManager<swipePageLogic>("swipePageLogic");
    feed->waitPanel = stage.layer(Layer::Loading)->addChild("waitPanel");
    feed->waitPanel->hide();
}

void wireFeed(Stage&) {} // PENDING

} // namespace pinvale::content
