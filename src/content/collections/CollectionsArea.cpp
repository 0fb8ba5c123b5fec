/*
 * Assembles the collections area in two steps: buildCollections creates the managers and their
 * screens, and wireCollections then links them to the start screen, the shop and the panels of
 * UIManager. The second step reads singletons set up by the first and by other areas, so it must
 * come after all of them.
 */
#include "content/Areas.h"
#include "content/collections/CollectionsContent.h"
#include "content/play/PlayContent.h"
#include "content/shell/StartScreen.h"
#include "economy/MisteryBallAnimation.h"
#include "economy/shop.h"
#include "shell/UIManager.h"
#include "userlevels/SwipePageCollections.h"
#include "userlevels/collectionsManager.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale::content {
namespace {

void wireSpeedrunButton(speedrunViewCreator& grid) {
    const auto button = grid.speedrunsButton = startButton("speedrun");
    grid.startMenuSpeedrunsIcon = button->icon->object();
    // The spinner shares the button with the icon and starts hidden, which lets one stand in for
    // the other while a speedrun loads.
    grid.startMenuLoadingAnimation = Ui::inside(button).width(44).spinner();
    grid.startMenuLoadingAnimation->setSiblingIndex(0);
    grid.startMenuLoadingAnimation->hide();
}

/// A swipe behind the reveal of the wheel's prize would give the bonus to the next collection.
void pauseBehindOtherPanels(SwipePageCollections& page) {
    // The panels are copied into the page's own list at this moment. A panel added to
    // blockingPanels afterwards would not pause the page, so the list must be complete before this
    // call.
    const Refs<Object>& covering = UIManager::instance->blockingPanels;
    page.pausingPanels.insert(page.pausingPanels.end(), covering.begin(), covering.end());
    for (const auto& reveal : {shop::Instance->misteryBallAnimation, shop::Instance->halloweenMisteryBallAnimation}) {
        page.pausingPanels.push_back(reveal->misteryPanel);
    }
}

} // namespace

void buildCollections(Stage& stage) {
    buildCollectionScreen(stage, *stage.addManager<SwipePageCollections>("SwipePageCollections"));
    buildCollectionList(stage, *stage.addManager<collectionsManager>("collectionsManager"));
    buildCollectionCard();
    buildGrids(stage);
}

void wireCollections(Stage&) {
    collectionsManager::Instance->openCollectionPanelBtn = startButton("collections");
    pauseBehindOtherPanels(*SwipePageCollections::Instance);
    wireSpeedrunButton(*speedrunViewCreator::instance);
}

} // namespace pinvale::content
