#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// Asks the store to show its own review prompt. Any failure ends the request silently.
class reviewsManager : public Manager {
public:
    static inline Ref<reviewsManager> Instance;

    void RequestReview();
};

} // namespace pinvale
