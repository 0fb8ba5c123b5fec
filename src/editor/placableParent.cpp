#include "editor/placableParent.h"

#include "play/obstacles/parentObject.h"
#include "shell/UIManager.h"

namespace pinvale {

bool placableParent::checkRoomFor(int newMembers) const {
    constexpr int mostMembers = 60;
    if (std::ssize(connectedPlacables) + newMembers <= mostMembers) return true;
    UIManager::instance->showMessage("Maximum number of connected objects is 60", ErrorMessage, true);
    return false;
}

void placableParent::readLinks(const std::vector<int>& ids) {
    connectedPlacablesIDs = ids;
    if (parentObject) parentObject->childObjectsIds = ids;
}

} // namespace pinvale
