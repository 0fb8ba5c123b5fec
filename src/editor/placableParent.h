#pragma once

#include "editor/placableNoScale.h"

namespace pinvale {

class parentObject;

/// A group, which carries other objects along its path.
class placableParent : public placableNoScale {
public:
    Refs<placableObject> connectedPlacables; ///< The members, in link order.
    std::vector<int> connectedPlacablesIDs;  ///< Their IDs as read from a code.
    Ref<class parentObject> parentObject;    ///< The play component, if any.

    void ConnectObject(Ref<placableObject> placable);
    /// Tells the player when so many more members would be too many.
    bool checkRoomFor(int newMembers) const;

    Refs<placableObject> dependents() const override { return existing(connectedPlacables); }

protected:
    std::vector<int> linkedIds() const override { return idsOf(connectedPlacables); }
    void readLinks(const std::vector<int>& ids) override;
};

} // namespace pinvale
