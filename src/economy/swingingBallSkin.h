#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Dresses a hanging ball in the selected skin.
class swingingBallSkin : public Component {
public:
    int ornamentIndex = 0; ///< Negative for none.
};

} // namespace pinvale
