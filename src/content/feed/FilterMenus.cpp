#include "content/feed/FeedContent.h"
#include "userlevels/FeedFilters.h"

namespace pinvale::content {
namespace {

Ref<Button> choice(const Ui& row, const std::string& name, const std::string& label, Action action) {
    return onTap(row.height(theme::controlHeight).secondary(name, label), std::move(action));
}

Ui choices(const Ui& card, const std::string& name) {
    return card.spacing(theme::smallGap).row(name);
}

void addConfirmButtons(const Dialog& card, Action cancel, Action apply) {
    card.divider();
    const Ui buttons = card.row();
    onTap(buttons.secondary("cancel", "Cancel"), std::move(cancel));
    onTap(buttons.primary("apply", "Apply"), std::move(apply));
}

void buildMainMenu(const Ui& layer, FeedFilters& filters) {
    const auto card = layer.dialog("filterMenu", "Filter");
    filters.filterMenu = card.root();
    const auto choose = [&filters](SearchTypes kind) {
        return [&filters, kind] { filters.changeMainPageFilter(kind); };
    };

    const Ui date = card.spacing(theme::smallGap).row("pageDate");
    date.width(20).tint(theme::dim).icon("calendar-today");
    filters.pageDateText = date.caption("");

    const Ui kinds = choices(card, "kinds");
    filters.DateButton = choice(kinds, "recent", "recent", choose(SearchTypes::Default));
    filters.PopularButton = choice(kinds, "popular", "popular", [&filters] { filters.choosePopular(); });
    filters.OldestButton = choice(kinds, "oldest", "oldest", [&filters] { filters.chooseOldest(); });

    const Ui periods = choices(card, "periods");
    filters.filterDateSection = periods.root();
    filters.D7Button = choice(periods, "days7", "7 days", choose(SearchTypes::MostLiked7D));
    filters.D30Button = choice(periods, "days30", "30 days", choose(SearchTypes::MostLiked30D));
    filters.D365Button = choice(periods, "days365", "1 year", choose(SearchTypes::MostLiked365D));

    card.caption("Featured levels pay a prize");
    const Ui scope = choices(card, "scope");
    filters.allButton = choice(scope, "all", "all", [&filters] { filters.setAllFilter(); });
    filters.featuredButton = choice(scope, "featured", "featured", [&filters] { filters.setFeaturedFilter(); });

    addConfirmButtons(
        card, [&filters] { filters.cancelFilterMenu(); }, [&filters] { filters.applyFilterMenu(); });
}

void buildProfileMenu(const Ui& layer, FeedFilters& filters) {
    const auto card = layer.dialog("filterMenuAccount", "Filter");
    filters.filterMenuAccount = card.root();
    const auto choose = [&filters](SearchTypes kind) {
        return [&filters, kind] { filters.chooseAccountFilter(kind); };
    };

    const Ui kinds = choices(card, "kinds");
    filters.DateButtonAccount = choice(kinds, "recent", "recent", choose(SearchTypes::ByCreator));
    filters.PopularButtonAccount = choice(kinds, "popular", "popular", choose(SearchTypes::ByCreatorPopular));

    const Ui scope = choices(card, "scope");
    filters.allAccountButton = choice(scope, "all", "all", [&filters] { filters.setAccountAllFilter(); });
    filters.featuredAccountButton =
        choice(scope, "featured", "featured", [&filters] { filters.setAccountFeaturedFilter(); });

    addConfirmButtons(
        card, [&filters] { filters.cancelFilterMenuAccount(); }, [&filters] { filters.applyFilterMenuAccount(); });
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
