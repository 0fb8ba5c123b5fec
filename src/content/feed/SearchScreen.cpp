/*
 * Builds the player search screen and the glimpse dialog, and stores their widgets in a new
 * searchManager. The history list gets a function instead of a finished row, so that rows can be
 * made on demand. Both panels are registered to pause the feed, and each must exist before its
 * registration. UIManager::instance has to be there already.
 */
#include "content/feed/FeedContent.h"
#include "shell/UIManager.h"
#include "userlevels/quickSearchUI.h"
#include "userlevels/searchManager.h"

namespace pinvale::content {
namespace {

Ref<Object> makeHistoryRow() {
    // Built without a parent, so whoever calls this has to put the row into the list.
    const auto button = Ui().rowButton("historyRow");
    quickSearchUI& row = *button->object()->add<quickSearchUI>();
    row.quickSearchButton = button;

    const Ui inside = Ui::inside(button);
    inside.tint(theme::dim).width(28).icon("history");
    // The name takes the spare width, which pushes the forget button to the right end.
    row.nicknameText = inside.grow().text("", "nickname");
    row.clearButton = inside.size(theme::minTarget, theme::minTarget).iconButton("forget", "close");
    return button->object();
}

void buildGlimpse(const Ui& layer, searchManager& search) {
    const auto card = layer.dialog("glimpsePanel", "You caught a glimpse");
    search.glimpsePanel = card.root();
    search.closeGlimpseButton = card.closeButton();
    card.image("drawing", Picture::art("feed/glimpse"), {300, 200});
    card.caption("The ball, between two of your shots");
}

} // namespace

void buildSearch(Stage& stage, swipePageLogic& feed) {
    searchManager& search = *stage.addManager<searchManager>("searchManager");
    const Ui layer(stage.layer(Layer::Dialog));
    const auto screen = layer.screen("searchPanel", "Find a player");
    search.closeSearchButton = screen.back;

    const Ui entry = screen.spacing(theme::smallGap).row("entry");
    search.searchInput = entry.grow().field("searchInput", "Exact nickname");
    // An edit can end without Enter, so the handler looks for that key among the current inputs
    // and otherwise starts no search. An input that carries text does not count as the key.
    search.searchInput->onEndEdit.add([&search](const std::string&) {
        if (std::ranges::any_of(Input::current().keys(),
                                [](const KeyInput& input) { return input.text.empty() && input.key == Key::Enter; })) {
            search.searchWithInput();
        }
    });
    search.searchButton = entry.tint(theme::mint).iconButton("findPlayer", "magnify");
    search.errorText = screen.tint(theme::coral).text("", "searchError");

    const auto history = screen.scrollList("history", "Players that you find are listed here");
    search.quickSearchUIPrefab = makeHistoryRow;
    search.quickSearchUIParent = history.content();
    // A list adds to its scrolled content, so this link shares a parent with the history rows and
    // scrolls with them.
    search.clearAllButton = history.link("clearAll", "Clear all");

    screen.secondary("getCode", "Copy the code of this item id", "content-copy"); // A curator's tool.
    UIManager::instance->discordButton = screen.secondary("community", "Join the community", "account-multiple");

    // The assignment is done before the call, so the manager and the pause lists get the same
    // panel.
    pauseWhileShown(feed, search.searchPanel = screen.root());
    buildGlimpse(layer, search);
    pauseWhileShown(feed, search.glimpsePanel);
}

} // namespace pinvale::content
