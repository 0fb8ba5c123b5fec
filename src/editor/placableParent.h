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

    /// Takes an object in, out of any other group. False when it is refused.
    bool ConnectObject(Ref<placableObject> placable);
    /// Goes to `place` in its parent while its members stay where they are. The editor keeps `place` where every
    /// member and its path stay within the group's field.
    void moveCenter(Vec2 place);
    /// Tells the player when so many more members would be too many.
    bool checkRoomFor(int newMembers) const { return mayHaveLinks(connectedPlacables, newMembers); }

    /// Draws a line to each member.
    void onFrame() override;

    Refs<placableObject> dependents() const override { return existing(connectedPlacables); }

protected:
    std::vector<int> linkedIds() const override { return idsOf(connectedPlacables); }
    void readLinks(const std::vector<int>& ids) override;

private:
    Refs<Object> connectionLines;
};

} // namespace pinvale
