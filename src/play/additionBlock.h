#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A block that gives a bounce back.
class additionBlock : public Component {
public:
    void ResetObject();
};

} // namespace pinvale
