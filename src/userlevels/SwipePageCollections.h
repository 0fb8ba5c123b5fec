#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Button;

/// Plays the levels of a collection in order.
class SwipePageCollections : public Manager {
public:
    static inline Ref<SwipePageCollections> Instance;

    bool lockedIn = false; ///< No swiping.
    Ref<Button> lockButton;
};

} // namespace pinvale
