#pragma once

#include "play/obstacles/FieldButton.h"
#include "play/obstacles/Registered.h"

namespace pinvale {

class placableActionButton;

/// A button that releases or freezes the keyframe paths of the objects linked to it.
class actionButton : public Registered<actionButton, &Movement2::actionButtons, FieldButton> {
public:
    std::vector<int> connectedObjectsIDs;
    Ref<class placableActionButton> placableActionButton; ///< Draws the lines to the objects found.

    /// Looks the linked paths up among those in play.
    virtual void ResetObject();

protected:
    void press() override;
    void tellPaths(void (MovementBehaviourV2::*signal)()) const;

private:
    Refs<MovementBehaviourV2> connectedMovementBehaviours;
};

} // namespace pinvale
