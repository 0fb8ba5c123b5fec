/*
 * Builds two filter dialogs, one for the main feed and one for the account page, and stores their
 * widgets in the feed's FeedFilters, which must exist beforehand. Both follow one pattern: a
 * dialog card, rows of equally high buttons, then a divider with Cancel and Apply. The pausing is
 * registered last, because it copies references that the two builders fill in.
 */
#include "content/feed/FeedContent.h"
#include "userlevels/FeedFilters.h"

namespace pinvale::content {
namespace {

Ref<Button> choice(const Ui& row, const std::string& name, const std::string& label) {
    return row.height(theme::controlHeight).secondary(name, label);
}

// The spacing is set on a copy of `card`, so it holds for this row and leaves the gaps of the card
// itself as they are.
Ui choices(const Ui& card, const std::string& name) {
    return card.spacing(theme::smallGap).row(name);
}

/// Cancel and apply.
std::pair<Ref<Button>, Ref<Button>> addConfirmButtons(const Dialog& card) {
    card.divider();
    const Ui buttons = card.row();
    // The order of the pair matters: both menus unpack it with std::tie, the first into their
    // close button and the second into their search button.
    return {buttons.secondary("cancel", "Cancel"), buttons.primary("apply", "Apply")};
}

void buildMainMenu(const Ui& layer, FeedFilters& filters) {
    const auto card = layer.dialog("filterMenu", "Filter");
    filters.filterMenu = card.root();

    const Ui date = card.spacing(theme::smallGap).row("pageDate");
    date.width(20).tint(theme::dim).icon("calendar-today");
    filters.pageDateText = date.caption("");

    const Ui kinds = choices(card, "kinds");
    filters.DateButton = choice(kinds, "recent", "recent");
    filters.PopularButton = choice(kinds, "popular", "popular");
    filters.OldestButton = choice(kinds, "oldest", "oldest");

    const Ui periods = choices(card, "periods");
    // The row is kept besides its buttons, so that the periods can be handled as one. The profile
    // menu has no such row.
    filters.filterDateSection = periods.root();
    filters.D7Button = choice(periods, "days7", "7 days");
    filters.D30Button = choice(periods, "days30", "30 days");
    filters.D365Button = choice(periods, "days365", "1 year");

    card.caption("Featured levels pay a prize");
    const Ui scope = choices(card, "scope");
    filters.allButton = choice(scope, "all", "all");
    filters.featuredButton = choice(scope, "featured", "featured");

    std::tie(filters.closeFilterMenuButton, filters.searchFilterMenuButton) = addConfirmButtons(card);
}

void buildProfileMenu(const Ui& layer, FeedFilters& filters) {
    const auto card = layer.dialog("filterMenuAccount", "Filter");
    filters.filterMenuAccount = card.root();

    const Ui kinds = choices(card, "kinds");
    filters.DateButtonAccount = choice(kinds, "recent", "recent");
    filters.PopularButtonAccount = choice(kinds, "popular", "popular");

    const Ui scope = choices(card, "scope");
    filters.allAccountButton = choice(scope, "all", "all");
    filters.featuredAccountButton = choice(scope, "featured", "featured");

    std::tie(filters.closeFilterMenuButtonAccount, filters.searchFilterMenuButtonAccount) = addConfirmButtons(card);
}

} // namespace

void buildFilterMenus(Stage& stage, swipePageLogic& feed) {
    const Ui layer(stage.layer(Layer::Dialog));
    FeedFilters& filters = *feed.filters;
    filters.filterActiveColor = theme::sky;
    filters.filterInactiveColor = theme::raised;
    buildMainMenu(layer, filters);
    buildProfileMenu(layer, filters);
    pauseWhileShown(feed, filters.filterMenu);
    pauseWhileShown(feed, filters.filterMenuAccount);
}

} // namespace pinvale::content
