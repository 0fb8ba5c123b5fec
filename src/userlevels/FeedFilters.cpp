/*
 * Runs two filter menus that work alike, one for the main feed and one for a profile's levels.
 * Opening a menu notes the current filter and reloads the featured choice from the catalog; clicks
 * then change the menu's own state, labels and preferences. Applying hands the featured choice to
 * the catalog and reopens the list if something differs, while cancelling puts the noted filter
 * back. The oldest feed is the exception, as choosing it opens the list straight away.
 */
#include "userlevels/FeedFilters.h"

#include "backend/UGCManager.h"
#include "platform/core/Dates.h"
#include "platform/storage/Preferences.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/ClickBinding.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {

using BackEnd::UGCManager;

namespace {

const char* labelOf(SearchTypes kind) {
    switch (kind) {
    case SearchTypes::MostLiked7D:
        return "popular 7D";
    case SearchTypes::MostLiked30D:
        return "popular 30D";
    case SearchTypes::MostLiked365D:
        return "popular 1Y";
    case SearchTypes::ByCreatorPopular:
        return "popular";
    case SearchTypes::Oldest:
        return "oldest";
    // Covers the plain feed and a creator's newest levels, which share this label.
    default:
        return "recent";
    }
}

} // namespace

void FeedFilters::onStart() {
    wireButtons();
    // Both menus start without the featured filter. This also writes the preferences and colours
    // the buttons of both.
    setAllFilter();
    // A stored date that is missing or does not parse gives way to the device's local date.
    const auto stored = parseDate(prefs().getText("pageDate"), DateForm::IsoSeconds);
    const CalendarDate date = calendarDate(stored.value_or(deviceClock().localNow()));
    // Day first and without leading zeros: 5 March 2024 reads 5/3/2024.
    pageDateText->text = fmt::format("{}/{}/{}", date.day, date.month, date.year);
}

void FeedFilters::wireButtons() {
    // Makes a click handler for a filter. The inner lambda copies `kind`, which is gone once
    // `choose` returns.
    const auto choose = [this](SearchTypes kind) { return [this, kind] { changeMainPageFilter(kind); }; };
    addClick(*mainPageFilterButton, [this] { openFilterMenu(); });
    addClick(*DateButton, choose(SearchTypes::Default));
    addClick(*PopularButton, [this] { choosePopular(); });
    addClick(*OldestButton, [this] { chooseOldest(); });
    addClick(*D7Button, choose(SearchTypes::MostLiked7D));
    addClick(*D30Button, choose(SearchTypes::MostLiked30D));
    addClick(*D365Button, choose(SearchTypes::MostLiked365D));
    addClick(*allButton, [this] { setAllFilter(); });
    addClick(*featuredButton, [this] { setFeaturedFilter(); });
    addClick(*closeFilterMenuButton, [this] { cancelFilterMenu(); });
    addClick(*searchFilterMenuButton, [this] { applyFilterMenu(); });

    addClick(*DateButtonAccount, [this] { chooseAccountFilter(SearchTypes::ByCreator); });
    addClick(*PopularButtonAccount, [this] { chooseAccountFilter(SearchTypes::ByCreatorPopular); });
    addClick(*allAccountButton, [this] { setAccountAllFilter(); });
    addClick(*featuredAccountButton, [this] { setAccountFeaturedFilter(); });
    addClick(*closeFilterMenuButtonAccount, [this] { cancelFilterMenuAccount(); });
    addClick(*searchFilterMenuButtonAccount, [this] { applyFilterMenuAccount(); });
}

void FeedFilters::light(Button& button, bool chosen) const {
    button.face->color = chosen ? filterActiveColor : filterInactiveColor;
}

// The main menu

void FeedFilters::openFilterMenu() {
    // Noted for two uses: cancelling returns to it, and applying compares with it. The featured
    // choice needs no such note, since the catalog still holds the old one.
    previousMainPageFilter = mainPageFilter_;
    featured_ = UGCManager::Instance->featured;
    filterMenu->show();
    setFilterMenuUI();
}

void FeedFilters::setFilterMenuUI() const {
    light(*DateButton, mainPageFilter_ == SearchTypes::Default);
    // Lit for all three periods, while the period buttons below tell them apart.
    light(*PopularButton, isPopularFeed(mainPageFilter_));
    light(*OldestButton, mainPageFilter_ == SearchTypes::Oldest);
    light(*D7Button, mainPageFilter_ == SearchTypes::MostLiked7D);
    light(*D30Button, mainPageFilter_ == SearchTypes::MostLiked30D);
    light(*D365Button, mainPageFilter_ == SearchTypes::MostLiked365D);
    light(*featuredButton, featured_);
    light(*allButton, !featured_);
    filterDateSection->setActive(isPopularFeed(mainPageFilter_));
}

void FeedFilters::changeMainPageFilter(SearchTypes searchType) {
    // `Mixed` has no list of its own, so it is replaced before it can reach the label or the
    // preference.
    mainPageFilter_ = searchType == SearchTypes::Mixed ? SearchTypes::Default : searchType;
    filterIconText->text = labelOf(mainPageFilter_);
    prefs().setInt("MainPageFilter", static_cast<int>(mainPageFilter_));
    setFilterMenuUI();
}

void FeedFilters::choosePopular() {
    // A chosen period survives the click: with 30 days set, nothing changes.
    if (!isPopularFeed(mainPageFilter_)) changeMainPageFilter(SearchTypes::MostLiked7D);
}

void FeedFilters::chooseOldest() {
    // Asked before anything changes, so a refused click leaves filter, label and preference as
    // they were.
    if (!swipePageLogic::instance->mayChangeList()) return;
    changeMainPageFilter(SearchTypes::Oldest);
    // If the menu was opened with the oldest feed already chosen, there is nothing to reload, and
    // the menu stays open.
    if (mainPageFilter_ == previousMainPageFilter) return;
    filterMenu->hide();
    swipePageLogic::instance->OpenUserLevelsPage(false);
}

void FeedFilters::setFeaturedFilter() {
    setFeatured(true);
    AnalyticsEventManager::Instance->LogSwitchToFeatured();
}

void FeedFilters::setFeatured(bool on) {
    featured_ = on;
    prefs().setFlag("Featured", !on); // 0 stands for featured.
    setFilterMenuUI();
    // The main menu's choice carries over to the profile's menu, but not the other way round.
    setFeaturedAccount(on);
}

void FeedFilters::applyFilterMenu() {
    UGCManager& catalog = *UGCManager::Instance;
    // Has to be worked out before the next line, which makes the catalog equal to `featured_` and
    // would hide a change of that choice.
    const bool changed = mainPageFilter_ != previousMainPageFilter || featured_ != catalog.featured;
    catalog.featured = catalog.featuredAccount = featured_;
    filterMenu->hide();
    if (changed) swipePageLogic::instance->OpenUserLevelsPage(true);
}

void FeedFilters::cancelFilterMenu() {
    // Goes through the setter so that the label and the preference return too. A featured choice
    // that was not applied is dropped when the menu next opens.
    if (mainPageFilter_ != previousMainPageFilter) changeMainPageFilter(previousMainPageFilter);
    filterMenu->hide();
}

// The profile's menu

void FeedFilters::openFilterMenuAccount() {
    previousAccountFilter = accountFilter_;
    featuredAccount_ = UGCManager::Instance->featuredAccount;
    filterMenuAccount->show();
    setFilterMenuUIAccount();
}

void FeedFilters::setFilterMenuUIAccount() const {
    light(*DateButtonAccount, accountFilter_ == SearchTypes::ByCreator);
    light(*PopularButtonAccount, accountFilter_ == SearchTypes::ByCreatorPopular);
    light(*featuredAccountButton, featuredAccount_);
    light(*allAccountButton, !featuredAccount_);
}

void FeedFilters::chooseAccountFilter(SearchTypes searchType) {
    // The guard sits here and not in `changeAccountFilter`, so cancelling can restore the old
    // filter even while the list is busy.
    if (swipePageLogic::instance->mayChangeList()) changeAccountFilter(searchType);
}

void FeedFilters::changeAccountFilter(SearchTypes searchType) {
    accountFilter_ = searchType;
    filterIconTextAccount->text = labelOf(searchType);
    prefs().setInt("AccountFilter", static_cast<int>(searchType));
    setFilterMenuUIAccount();
}

void FeedFilters::setFeaturedAccount(bool on) {
    featuredAccount_ = on;
    // Stored inverted like the main menu's flag, so featured is written as false.
    prefs().setFlag("AccountFeatured", !on);
    setFilterMenuUIAccount();
}

void FeedFilters::carryFeaturedToProfile() {
    setFeaturedAccount(UGCManager::Instance->featured);
}

void FeedFilters::applyFilterMenuAccount() {
    UGCManager& catalog = *UGCManager::Instance;
    // Compared before the catalog is overwritten, as in the main menu. Applying an unchanged menu
    // just closes it, without a reload.
    const bool changed = accountFilter_ != previousAccountFilter || featuredAccount_ != catalog.featuredAccount;
    catalog.featuredAccount = featuredAccount_;
    filterMenuAccount->hide();
    if (changed) swipePageLogic::instance->openAccountCreatorLevels(true);
}

void FeedFilters::cancelFilterMenuAccount() {
    if (accountFilter_ != previousAccountFilter) changeAccountFilter(previousAccountFilter);
    filterMenuAccount->hide();
}

} // namespace pinvale
