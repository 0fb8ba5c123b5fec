#include "editor/placableActionButton.h"

#include "play/obstacles/actionButton.h"

namespace pinvale {

void placableActionButton::readOwnDigit(int digit) {
    constexpr int lastStyle = 9;
    connectionStyle = digit <= lastStyle ? digit : 0;
}

void placableActionButton::readLinks(const std::vector<int>& ids) {
    connectedPlacablesIDs = ids;
    if (actionButton) actionButton->connectedObjectsIDs = ids;
}

} // namespace pinvale
