#pragma once

#include "platform/core/Math.h"

namespace pinvale {

/// An undo record of the point path editor.
struct movementPointChange {
    /// What a negative `pointIndex` stands for.
    enum Subject { PointAdded = -1, Speed = -2, Mode = -3, ActivationMode = -4, Partner = -5 };

    int pointIndex = 0; ///< The point that moved, or a Subject.
    Vec2 value{0};      ///< The position to go back to; any other value is in x.
};

} // namespace pinvale
