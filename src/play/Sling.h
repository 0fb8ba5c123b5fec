#pragma once

#include "platform/Platform.h"

namespace pinvale {

// What the player's ball and the extra balls have in common when they are pulled and thrown.

/// Where a pulled ball sits for a pointer at `offset` from its start. It follows ever more softly, and stops at
/// `tolerance` once the pointer is twice as far.
Vec2 softPull(Vec2 offset, float tolerance);

/// The force, for one physics step, of a sling that gives `speed` for each unit pulled.
Vec2 slingForce(Vec2 pull, float speed);

/// Spreads `dots` evenly from just after `start` to the `ball`, in the world.
void placeAimingDots(const Refs<Object>& dots, Vec2 start, Vec2 ball);

/// Lives are only spent on the collection screen.
bool livesAreAtStake();
/// The player has begun an attempt, so giving it up will cost a life where lives are at stake.
void putLifeAtStake();

} // namespace pinvale
