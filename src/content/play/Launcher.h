#pragma once

#include "content/Stage.h"

namespace pinvale {
class BallLouncher;
}

namespace pinvale::content {

/// A sling with its ball, aiming dots and box, which serves the level mode and the classic mode alike. `parent` must be
/// neither scaled nor turned. The caller adds a controller to the ball and sets `ToSlowPanel` (see addRefusalNote).
Ref<BallLouncher> makeLauncher(Ref<Object> parent, Vec2 boxHalfSize);

/// The note that tells why a shot was not taken.
void addRefusalNote(Stage& stage, BallLouncher& launcher);

} // namespace pinvale::content
