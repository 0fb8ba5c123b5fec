/*
 * Connects a history row's two buttons to searchManager.
 */
#include "userlevels/quickSearchUI.h"

#include "userlevels/searchManager.h"

namespace pinvale {

void quickSearchUI::onStart() {
    quickSearchButton->onClick.add([this] { searchManager::instance->quickSearch(nicknameText->text); });
    clearButton->onClick.add([this] { clear(); });
}

void quickSearchUI::clear() {
    // Copied first, because the row that holds the text is destroyed before forget() needs the
    // name.
    const std::string nickname = nicknameText->text;
    object()->destroy();
    searchManager::instance->forget(nickname);
}

} // namespace pinvale
