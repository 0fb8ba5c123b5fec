#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Finds a player's profile by their exact nickname, and remembers the searches that succeeded.
class searchManager : public Manager {
public:
    static inline Ref<searchManager> instance;

    Ref<Button> openSearchButton;
    Ref<Object> searchPanel;
    Ref<Button> closeSearchButton;
    Ref<InputField> searchInput;
    Ref<Button> searchButton;
    Ref<Text> errorText;
    Template quickSearchUIPrefab;
    Ref<Object> quickSearchUIParent; ///< The history's rows, newest first, and then `clearAllButton`.
    Ref<Button> clearAllButton;
    Ref<Object> glimpsePanel; ///< A small surprise, for those who search for it.
    Ref<Button> closeGlimpseButton;

    void openSearchPanel();
    void closeSearchPanel() { searchPanel->hide(); }
    void searchWithInput();
    void quickSearch(const std::string& searchText);

    /// Takes one entry of a name out of the history; its row goes by itself.
    void forget(const std::string& nickname);
    void clearAll();

    void onStart() override;

private:
    void showTheErrorMessage(std::string message);
    void OnSearchSuccess(const std::string& nickname);
    void addRow(const std::string& nickname);
    void removeRow(const std::string& nickname);
    void LoadSearchHistory();
    void SaveSearchHistoryInFile();
    void placeClearAllButton();

    std::vector<std::string> quickSearches; ///< Oldest first.
};

} // namespace pinvale
