#pragma once

#include "platform/Platform.h"
#include "userlevels/FeedList.h"

namespace pinvale {

/// The two filter menus: the main feed's, and that of a profile's created levels. A choice shows at once, and takes
/// effect when its menu is applied. The preferences that it writes are never read back.
class FeedFilters : public Component {
public:
    Color filterActiveColor;
    Color filterInactiveColor;

    void onStart() override;

    // The main menu

    Ref<Object> filterMenu;
    Ref<Object> filterDateSection; ///< The periods of the popular feeds.
    Ref<Button> DateButton, PopularButton, D7Button, D30Button, D365Button, OldestButton;
    Ref<Button> featuredButton, allButton;
    Ref<Text> filterIconText;
    Ref<Button> mainPageFilterButton, searchFilterMenuButton, closeFilterMenuButton; ///< Open, apply, cancel.
    Ref<Text> pageDateText; ///< The stored "pageDate", or else today.

    SearchTypes mainPageFilter() const { return mainPageFilter_; }

    void openFilterMenu();
    void changeMainPageFilter(SearchTypes searchType);
    /// Goes to the last seven days, unless a period is chosen already.
    void choosePopular();
    /// Takes effect at once, without the featured choice.
    void chooseOldest();
    void setFeaturedFilter();
    void setAllFilter() { setFeatured(false); }
    void applyFilterMenu();
    void cancelFilterMenu();

    // The profile's menu

    Ref<Object> filterMenuAccount;
    Ref<Button> DateButtonAccount, PopularButtonAccount, featuredAccountButton, allAccountButton;
    Ref<Text> filterIconTextAccount;
    Ref<Button> searchFilterMenuButtonAccount, closeFilterMenuButtonAccount; ///< The feed's page opens it.

    SearchTypes accountFilter() const { return accountFilter_; }

    void openFilterMenuAccount();
    /// Refused while the list on screen loads or slides.
    void chooseAccountFilter(SearchTypes searchType);
    void setAccountFeaturedFilter() { setFeaturedAccount(true); }
    void setAccountAllFilter() { setFeaturedAccount(false); }
    void applyFilterMenuAccount();
    void cancelFilterMenuAccount();
    /// A profile opens with the main feed's featured choice.
    void carryFeaturedToProfile();

private:
    void wireButtons();
    void setFeatured(bool on);
    void setFeaturedAccount(bool on);
    void changeAccountFilter(SearchTypes searchType);
    void setFilterMenuUI() const;
    void setFilterMenuUIAccount() const;
    void light(Button& button, bool chosen) const;

    SearchTypes mainPageFilter_ = SearchTypes::Default;
    SearchTypes previousMainPageFilter = SearchTypes::Default;
    SearchTypes accountFilter_ = SearchTypes::ByCreator;
    SearchTypes previousAccountFilter = SearchTypes::ByCreator;
    bool featured_ = false;
    bool featuredAccount_ = false;
};

} // namespace pinvale
