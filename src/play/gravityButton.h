#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// A button that turns gravity over.
class gravityButton : public Component {
public:
    void ResetObject();
};

} // namespace pinvale
