#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A button that drives the paths of the objects linked to it.
class actionButton : public Component {
public:
    std::vector<int> connectedObjectsIDs;

    virtual void ResetObject();
};

} // namespace pinvale
