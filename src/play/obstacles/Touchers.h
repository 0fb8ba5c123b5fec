#pragma once

#include "platform/Platform.h"

namespace pinvale {

// Who may act on an obstacle. Balls are told apart by the object of the collider that touches it.

bool isPlayerBall(const Collider& collider);
/// The player's ball, once it has been shot.
bool isLaunchedBall(const Collider& collider);
/// A swinging ball, a loose ball or a snowball that has got clear of the player's finger.
bool isReactableExtraBall(const Collider& collider);
/// Any ball that is under way.
bool isBallInPlay(const Collider& collider);
/// The player's ball or a swinging one: those for which a path waits.
bool startsPaths(const Collider& collider);

} // namespace pinvale
