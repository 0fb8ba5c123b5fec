#include "userlevels/quickSearchUI.h"

#include "userlevels/searchManager.h"

namespace pinvale {

void quickSearchUI::onStart() {
    quickSearchButton->onClick.add([this] { searchManager::instance->quickSearch(nicknameText->text); });
    clearButton->onClick.add([this] { searchManager::instance->forget(nicknameText->text); });
}

} // namespace pinvale
