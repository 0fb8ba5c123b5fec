/*
 * Assembles the area for user levels in two stages: buildFeed creates the level slots, the
 * swipePageLogic manager and the screens that store their widgets in it, and wireFeed later
 * connects the start screen's button to that manager through its instance.
 */
#include "content/Areas.h"
#include "content/feed/FeedContent.h"
#include "content/shell/StartScreen.h"
#include "userlevels/FeedFilters.h"

namespace pinvale::content {
namespace {

void wireStartButton(swipePageLogic& feed) {
    const auto button = feed.swipePageButton = startButton("userLevels");
    onTap(button, [&feed] { feed.userLevelsButtonActivity(); });
    feed.swipePageIcon = button->icon->object();
    feed.loadingAnimation = Ui::inside(button).size(48, 48).spinner();
    // Puts the spinner at the icon's position among the button's children, so that it turns up
    // where the icon was.
    feed.loadingAnimation->setSiblingIndex(feed.swipePageIcon->siblingIndex());
    feed.loadingAnimation->hide();
}

} // namespace

void buildFeed(Stage& stage) {
    buildLevelSlots(stage);
    swipePageLogic& feed = *stage.addManager<swipePageLogic>("swipePageLogic");
    feed.filters = feed.object()->add<FeedFilters>();
    feed.waitPanel = Ui(stage.layer(Layer::Loading)).waitPanel("waitPanel").root();
    feed.pausingPanels.push_back(feed.waitPanel);

    // Search comes first because the feed's top bar sets a field of searchManager, and the curator
    // tools look up a button in its panel.
    buildSearch(stage, feed);
    buildFeedScreen(stage, feed);
    buildProfileScreen(stage, feed);
    buildFilterMenus(stage, feed);
    buildFeedDialogs(stage, feed);
    buildPoster(stage, feed);
    buildCuratorTools(stage, feed);
    equipSwipePage(feed);
}

void wireFeed(Stage& stage) {
    wireLevelSlots(stage);
    wireStartButton(*swipePageLogic::instance);
}

} // namespace pinvale::content
