#pragma once

#include "editor/placableActionButton.h"

namespace pinvale {

/// The button that moves its paths forward while it is held.
class placableForwardButton : public placableActionButton {};

} // namespace pinvale
