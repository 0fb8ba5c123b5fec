#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// One portal of a pair.
class TereportObstacle : public Component {
public:
    Ref<TereportObstacle> otherTeleport; ///< Set by the builder, unless the template has set it.

    bool teleported = false;

    void ResetObject();
};

} // namespace pinvale
