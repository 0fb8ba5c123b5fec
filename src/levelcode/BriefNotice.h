#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Hides its object again a while after it is shown.
class BriefNotice : public Component {
public:
    float duration = 3; ///< Seconds.

    void onEnable() override {
        runAfter(duration, [this] { setActive(false); });
    }
};

} // namespace pinvale
