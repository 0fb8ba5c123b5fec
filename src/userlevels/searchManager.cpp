/*
 * Runs the player search and its history. Typed searches and taps on history rows both go through
 * quickSearch(), and a success ends in OnSearchSuccess(), which updates the rows, the list and the
 * file together. The list runs from oldest to newest while the rows run the other way, since each
 * new row is put on top. Changes to the history finish with placeClearAllButton(), reached by
 * saving or loading.
 */
#include "userlevels/searchManager.h"

#include "platform/storage/DataFolder.h"
#include "platform/storage/ListFile.h"
#include "shell/ClickBinding.h"
#include "shell/UIManager.h"
#include "userlevels/quickSearchUI.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {
namespace {

constexpr const char* historyFile = "searchHistory.fun";
// Applied when a search succeeds, not on loading: a longer file is read in full and cut at the
// next success.
constexpr std::size_t historyLength = 10;

} // namespace

void searchManager::onStart() {
    addClick(*openSearchButton, [this] { openSearchPanel(); });
    addClick(*closeSearchButton, [this] { closeSearchPanel(); });
    addClick(*searchButton, [this] { searchWithInput(); });
    addClick(*clearAllButton, [this] { clearAll(); });
    addClick(*closeGlimpseButton, [this] { glimpsePanel->hide(); });
    LoadSearchHistory();
}

void searchManager::openSearchPanel() {
    UIManager::instance->activateDiscordButton();
    searchPanel->show();
    searchInput->setText("");
    searchInput->focus();
    errorText->setActive(false);
}

void searchManager::searchWithInput() {
    const std::string& typed = searchInput->text();
    // Does not end the search: the word is then looked up as a nickname like any other.
    if (typed == "glimpse" || typed == "Glimpse") glimpsePanel->show();
    if (typed.empty()) return showTheErrorMessage("Please enter player's nickname");
    quickSearch(typed);
}

void searchManager::quickSearch(const std::string& searchText) {
    errorText->setActive(false);
    // A tap on a history row arrives here without passing through the input field, so the field is
    // made to match.
    searchInput->setText(searchText);
    // The text is captured by copy, because the caller's string may be gone when the answer comes.
    swipePageLogic::instance->setAccountPageUser(
        searchText, [this, searchText] { OnSearchSuccess(searchText); },
        [this] { showTheErrorMessage("user not found"); });
}

void searchManager::showTheErrorMessage(std::string message) {
    errorText->text = std::move(message);
    errorText->setActive(true);
}

// The history

void searchManager::OnSearchSuccess(const std::string& nickname) {
    closeSearchPanel();
    // Dropping the old row first makes a repeated search move the name to the top instead of
    // listing it twice.
    removeRow(nickname);
    addRow(nickname);

    // Erases each occurrence, so a name that was in the list twice ends up there once, as the
    // newest.
    std::erase(quickSearches, nickname);
    quickSearches.push_back(nickname);
    if (quickSearches.size() > historyLength) {
        // Cuts from the front, where the oldest are: with 12 names the first 2 go and the last 10
        // stay. The size check above keeps the subtraction from reaching before the beginning.
        quickSearches.erase(quickSearches.begin(), quickSearches.end() - historyLength);
    }
    SaveSearchHistoryInFile();
}

void searchManager::forget(const std::string& nickname) {
    // A damaged file may hold a name twice: each of its rows then takes one entry with it.
    if (const auto entry = std::ranges::find(quickSearches, nickname); entry != quickSearches.end()) {
        quickSearches.erase(entry);
    }
    SaveSearchHistoryInFile();
}

void searchManager::clearAll() {
    // The rows go before the save, because saving also decides by the rows left whether the clear
    // button is shown.
    for (const auto& row : quickSearchUIParent->allBelow<quickSearchUI>()) row->object()->destroy();
    quickSearches.clear();
    SaveSearchHistoryInFile();
}

void searchManager::addRow(const std::string& nickname) {
    const Ref<Object> row = instantiate(quickSearchUIPrefab, quickSearchUIParent);
    row->get<quickSearchUI>()->nicknameText->text = nickname;
    row->setSiblingIndex(0);
}

void searchManager::removeRow(const std::string& nickname) {
    for (const auto& row : quickSearchUIParent->allBelow<quickSearchUI>()) {
        if (row->nicknameText->text == nickname) row->object()->destroy();
    }
}

void searchManager::LoadSearchHistory() {
    quickSearches = loadList<std::string>(dataFolder().account(), historyFile);
    // Going from oldest to newest gives the right order on screen: A, B, C in the file become C,
    // B, A from the top.
    for (const std::string& nickname : quickSearches) addRow(nickname);
    placeClearAllButton();
}

void searchManager::SaveSearchHistoryInFile() {
    saveList(dataFolder().account(), historyFile, quickSearches);
    placeClearAllButton();
}

void searchManager::placeClearAllButton() {
    // Rows share their parent with this button, so its place has to be restored after they change.
    clearAllButton->object()->moveToFront();
    clearAllButton->setActive(!quickSearchUIParent->allBelow<quickSearchUI>().empty());
}

} // namespace pinvale
