#pragma once

#include "editor/placableOneDimensionObject.h"

namespace pinvale {

class actionButton;
class connectionLine;

/// A button that drives the paths of the objects linked to it.
class placableActionButton : public placableOneDimensionObject {
public:
    Refs<placableObject> connectedPlacables; ///< In link order.
    std::vector<int> connectedPlacablesIDs;  ///< Their IDs as read from a code.
    Ref<class actionButton> actionButton;    ///< The play component, if any.
    int connectionStyle = 0;                 ///< How its link lines bend.
    Template connectionLinePrefab;           ///< Makes one of those lines: a `connectionLine`.

    /// False when the link is refused.
    bool ConnectObject(Ref<placableObject> placable);

    void activateAdditionalUI() override;
    /// Draws a line to each linked object that is there, in the editor and in play.
    void onFrame() override;

protected:
    std::optional<int> ownDigit() const override { return connectionStyle; }
    void readOwnDigit(int digit) override;
    std::vector<int> linkedIds() const override { return idsOf(connectedPlacables); }
    void readLinks(const std::vector<int>& ids) override;

private:
    void layLine(connectionLine& line, const placableObject& target) const;

    Refs<connectionLine> connectionLines;
};

} // namespace pinvale
