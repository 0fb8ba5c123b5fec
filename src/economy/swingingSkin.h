#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A skin of the swinging ball.
class swingingSkin : public Component {
public:
    std::string skinName;
};

} // namespace pinvale
