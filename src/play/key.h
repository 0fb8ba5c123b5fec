#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Opens the laser door that follows it in the level.
class key : public Component {
public:
    Ref<Object> laser; ///< Set by the builder.

    void ResetObject();
};

} // namespace pinvale
