#include "editor/placableParent.h"

#include "play/parentObject.h"

namespace pinvale {

void placableParent::readLinks(const std::vector<int>& ids) {
    connectedPlacablesIDs = ids;
    if (parentObject) parentObject->childObjectsIds = ids;
}

} // namespace pinvale
