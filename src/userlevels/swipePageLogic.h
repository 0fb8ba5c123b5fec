#pragma once

#include <array>
#include <set>

#include "userlevels/FeedList.h"
#include "userlevels/SwipePage.h"

namespace pinvale {

class FeedFilters;
class ProfileHeader;

/// The feeds of player-made levels, and the profile page, whose tabs are feeds too.
class swipePageLogic : public SwipePage {
public:
    static inline Ref<swipePageLogic> instance;

    using Level = std::shared_ptr<BackEnd::UGCLevel>;

    /// The item id of a level that was published in this run and has not come back from the service yet.
    static constexpr const char* unlistedItemID = "fakeID";

    void onStart() override;
    void onFrame() override;

    // The way in and out (swipePageLogic.cpp)

    Ref<Object> waitPanel;       ///< Blocks input while any screen waits for the service.
    Ref<Object> userLevelsPanel; ///< The main feed's controls.
    Ref<Object> inGameLoadingAnimation;
    Ref<Object> noLevelsText;

    // The controls of the feed and of the profile page, wired when it starts. Both pages have the rails of
    // `lockButton`; the profile's are the `account` ones, or the second of a pair.
    Ref<Button> backButton, myAccountButton, plusButton, refreshButton;
    Ref<Button> accountBackButton, accountRefreshButton, accountLockButton;
    Ref<Button> copyCodeButton;
    Ref<Button> copy1, copy2;                ///< Copy for the editor.
    Ref<Button> qrCodeButton, qrCodeButton2; ///< Open or close the poster.
    Ref<Button> closeReportPopupButton, reportButton, closeDeletePopupButton, deleteButton;

    /// The start screen's button, and the icon and the spinner that take turns on it.
    Ref<Button> swipePageButton;
    Ref<Object> swipePageIcon;
    Ref<Object> loadingAnimation;

    int refreshTreshold = 5; ///< From the server settings; only kept.
    bool freeze = false;     ///< While set, walls, levers and extra balls hold still.

    /// The follow-up gate, which lets everything through at once.
    void adTriggeringAction(const Action& action, bool /*adExceeption*/ = false) { callIfSet(action); }

    /// Opens the feed by way of the sign-in gate.
    void userLevelsButtonActivity();
    void activateSwipePageUI();
    void closeUserLevelsPage();
    void backToStart();
    void openLevelCreatorFromSwipePage();

    /// The nickname panel was closed. Every other screen ends its own busy look, through its sign-in gate.
    void deactivateAllLoadingScreens() { endWaiting(); }
    void deactivateLoadingScreensLevelCreator() { waitPanel->hide(); }

    // Loading (swipePageLogic_loading.cpp)

    Ref<FeedFilters> filters;

    /// What the player has published in this run, newest first. It leads the own profile until the service lists it.
    BackEnd::UGCLevels myRecentlyCreatedLevels;
    /// Puts a level that the player has just published at the front of those. The recent feed, found before it
    /// existed, searches anew when it next opens.
    void notePublished(std::shared_ptr<BackEnd::UGCLevel> level);

    SearchTypes currentSearchType() const { return shownList().kind; }

    /// Shows the feed that `filters` names: where the player left it, or searched anew with `refresh`.
    void OpenUserLevelsPage(bool refresh);
    /// Searches anew for the feed or tab on screen.
    void refresh();
    /// False while a list loads, which the player is told, or a slide runs.
    bool mayChangeList() const;

    // The card and the solve (swipePageLogic_card.cpp)

    Color likedColor;
    Color notLikedColor;
    Ref<Object> underCoinCounter; ///< Gives way to the coin counter while a prize is paid.

    void setLevelUI(Level level, userLevel& slot) override;
    void OnLevelSolved();
    void EnableCoin();
    void DisableCoin();

    // What the player does with a level (swipePageLogic_actions.cpp)

    // From the server settings.
    int freeLikesPerSessionLimit = 10;
    int freeReportsPerSessionLimit = 3;
    float currentCodeTimeCriteria = 5; ///< Seconds on a level before it counts as the last one played.

    Ref<Object> reportPopUp;
    Ref<Dropdown> reportDropdown;
    Ref<InputField> reportReasonInput;
    Ref<Object> deletePopUp;

    // The two pop-ups' confirm buttons.
    void reportItem();
    void deleteLevel();

    // The ball was pressed, in the feed or on a level of the level creator.
    void saveCurrentCode();
    void saveCurrentCodeLevelCreator();

    /// To the clipboard: the code as published, and in the form that the editor opens.
    void copyCurrentCode() const;
    void CopyLevel() const;
    /// Opens the poster of the level in view.
    void showQRCode() const;

    // The profile page (swipePageLogic_profile.cpp)

    Ref<Object> accountPanel;
    Ref<ProfileHeader> accountHeader; ///< Scrolls with the screen before the first level.
    Ref<Text> nicknameText;           ///< On the button that opens the own profile.

    void openMyAccount();
    void setAccountPageUserByID(const std::string& accountID);
    /// One of the two actions runs, before the page opens or the failure is shown.
    void setAccountPageUser(const std::string& displayName, Action OnSearchSuccess, Action OnSearchFailed);
    /// Leaves the editor for the own profile, loaded anew.
    void goToMyAccountFromPost();
    /// After the player's name has changed.
    void setNicknameTexts();

    // Its tabs (swipePageLogic_tabs.cpp)

    Ref<Object> levelsTypeMenuTransform; ///< Holds the tab buttons, and scrolls with the header up to `ceiling`.
    float ceiling = 0;                   ///< A height on the screen.
    Ref<Button> lastPlayedButton;
    Ref<Button> createdLevelsButton;
    Ref<Button> likedLevelsButton;
    Ref<Object> selectionLine;
    Ref<Object> accountLevelButtons; ///< Shown while the tabs stick to the ceiling.
    Ref<Button> accountFilterButton;
    Ref<Object> swipeText;

    /// A tab's button. Both creator kinds stand for the one that `filters` names.
    void selectTab(SearchTypes tab);
    void openAccountCreatorLevels(bool refresh) { openTab(SearchTypes::ByCreator, refresh); }

    void setLevelCanvases() override;

private:
    /// Hides the wait panel and asks the player to try again.
    void stopWaitingAfter(const online::Error& error);
    using List = std::shared_ptr<FeedList>;

    // The way in and out
    void wireButtons();
    void showEntryBusy(bool busy);
    void endWaiting();
    void closeBecauseServiceIsOff();

    // Loading
    FeedList& shownList() const { return *shown_; }
    /// The kept list of a kind, if there is one and it has levels to show.
    List reusableList(SearchTypes kind) const;
    void show(List feed);
    /// Shows a new list of that kind, with the spinner in the levels' place.
    List beginList(SearchTypes kind);
    void showLoading();
    bool isKept(const List& feed) const;
    void search(const List& feed);
    BackEnd::OnLevelPage pageReceiver(const List& feed);
    void onLevelsLoaded(const List& feed, const BackEnd::UGCLevels& levels, bool loadingFinished);
    void admit(FeedList& feed, const Level& level);
    void onLevelsLoadedError(const List& feed, const std::string& error);
    void displayList();
    void onNoLevels();
    void LoadMoreLevels(bool asked);
    void sayNoMoreLevels();

    void onLaidOut() override;
    void onSlid(int direction) override;
    void onPulledPastEnd() override { LoadMoreLevels(true); }

    /// The kept list of each feed and tab, empty until it is first shown. A new search replaces it.
    List mainPageDefaultLevels, mainPageMostLiked7Levels, mainPageMostLiked30Levels, mainPageMostLiked365Levels,
        mainPageOldestLevels;
    List lastPlayedLevel, createdLevels, createdPopularLevels, likedLevels;
    /// `Mixed` opens as `Default`.
    List& listOf(SearchTypes kind);
    const List& listOf(SearchTypes kind) const { return const_cast<swipePageLogic*>(this)->listOf(kind); }
    std::array<List*, 9> allLists();
    List shown_ = std::make_shared<FeedList>(SearchTypes::Default); ///< The same list as `list`.
    bool firstLevelLoaded = true;     ///< Else the list on screen is displayed when a level comes.
    bool emptyLoad = false;           ///< It has nothing more to give.
    bool showNoLevelsMessage = false; ///< The player has asked for more.

    // The card and the solve
    void bindCard(userLevel& slot);
    void showLikes(const BackEnd::UGCLevel& level, const userLevel& slot) const;
    void showLevelButtons(const BackEnd::UGCLevel& level, const userLevel& slot) const;
    void payPrizeIfDue();
    void payPrize();

    Vec3 reportButtonNormalPos{0};

    // What the player does with a level
    void like(Level level);
    void openReportPopUp(const BackEnd::UGCLevel& level);
    void onLevelDeleted(const Level& level);
    void recordLastPlayed(const std::string& code, const std::string& itemID);

    std::set<std::string> likesUnderWay_; ///< Item ids.
    // Sent in this run. Beyond the free share, likes and reports go through the follow-up gate.
    int likeAttempts = 0;
    int reportAttempts = 0;
    std::string reportingItemID;
    Level deletingLevel;
    std::string myLastPlayedCode;
    float currentCodeTimer = 0;

    // The profile page
    void OnGetAccountInfo(const online::Account& account, bool mustRefresh, Action additionalAction);
    void OnGetAccountInfoError();
    void DisplayAccountPage(bool mustRefresh);

    // Its tabs
    void openTab(SearchTypes tab, bool refresh);
    void loadCreatedLevels(const List& tab);
    void loadLikedLevels(const List& tab);
    void loadLastPlayedLevel(const List& tab);
    void OnGetLastlevel(const List& tab, const online::DataMap& data);
    void leaveTab(bool foundEmpty);
    void onAccountContentLoaded();
    Ref<Button> tabButton(SearchTypes tab) const;
    Sequence MoveSelectionLine(float duration);

    // Of the profile on screen: cleared when a tab turns out empty, so that the others no longer lead to it.
    bool hasLastLevel = true;
    bool hasCreatedLevels = true; ///< For both creator kinds.
    bool hasLikedLevels = true;
    bool& hasLevels(SearchTypes tab);
    SequenceId lineMove_{};
};

} // namespace pinvale
