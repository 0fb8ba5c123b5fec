#pragma once

#include "userlevels/SwipePageCollections.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {

/// The level in play is a slot of a feed or of the collection screen.
inline bool onSwipeScreen() {
    return swipePageLogic::instance->onSwipePage || SwipePageCollections::Instance->onSwipePage;
}

/// A feed is open, and the collection screen is not.
inline bool onFeedAlone() {
    return swipePageLogic::instance->onSwipePage && !SwipePageCollections::Instance->onSwipePage;
}

} // namespace pinvale
