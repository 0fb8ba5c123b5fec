#include "content/Areas.h"
#include "content/Stage.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionsManager.h"
#include "userlevels/levelViewCreator.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale::content {

void buildCollections(Stage& stage) { // PENDING
    const auto page = stage.addManager<SwipePageCollections>("SwipePageCollections");
    page->lockButton = page->object()->addChild("lockButton")->add<Button>(); // PENDING
    page->collectionPanel = stage.world()->addChild("collectionPanel");       // PENDING
    page->collectionPanel->hide();
    page->collectionCompletedPanel = page->collectionPanel->addChild("collectionCompleted"); // PENDING
    page->normalRewardPanel = page->collectionCompletedPanel->addChild("normalReward");      // PENDING
    stage.addManager<collectionsManager>("collectionsManager");
    stage.addManager<levelViewCreator>("levelViewCreator");
    stage.addManager<speedrunViewCreator>("speedrunViewCreator");
}

void wireCollections(Stage&) {} // PENDING

} // namespace pinvale::content
