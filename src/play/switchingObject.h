#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// One half of a pair of walls of which only one is solid at a time.
class switchingObject : public Component {
public:
    Ref<switchingObject> otherObj; ///< Set by the builder.

    void ResetObject();
};

} // namespace pinvale
