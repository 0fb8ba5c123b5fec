#include "content/Areas.h"
#include "content/collections/CollectionsContent.h"
#include "content/play/PlayContent.h"
#include "content/shell/StartScreen.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionsManager.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale::content {
namespace {

void wireSpeedrunButton(speedrunViewCreator& grid) {
    const auto button = onTap(startButton("speedrun"), [&grid] { grid.TryOpenSpeedrunsView(); });
    grid.startMenuSpeedrunsIcon = button->icon->object();
    grid.startMenuLoadingAnimation = Ui::inside(button).width(44).spinner();
    grid.startMenuLoadingAnimation->setSiblingIndex(0);
    grid.startMenuLoadingAnimation->hide();
}

} // namespace

void buildCollections(Stage& stage) {
    buildCollectionScreen(stage, *stage.addManager<SwipePageCollections>("SwipePageCollections"));
    buildCollectionList(stage, *stage.addManager<collectionsManager>("collectionsManager"));
    buildCollectionCard();
    buildGrids(stage);
}

void wireCollections(Stage&) {
    onTap(startButton("collections"), [] { collectionsManager::Instance->OpenCollectionsPanel(); });
    wireSpeedrunButton(*speedrunViewCreator::instance);
}

} // namespace pinvale::content
