#pragma once

#include "economy/skin.h"

namespace pinvale {

/// An ornament that is worn on top of the ball skin.
class BallEffect : public skin {};

} // namespace pinvale
