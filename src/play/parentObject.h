#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A group: it takes its members as children, so that they follow its path.
class parentObject : public Component {
public:
    std::vector<int> childObjectsIds;
};

} // namespace pinvale
