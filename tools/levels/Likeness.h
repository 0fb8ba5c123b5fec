#pragma once

#include "levelformat/LevelDescription.h"

namespace pinvale::levels {

/// How much of one level another repeats, from 0 to 1: the share of their objects, holders and exits that have a
/// match of the same kind in the same place and direction, once the second is mirrored to suit the first best. Levels
/// whose frames differ share nothing.
float likeness(const LevelDescription& first, const LevelDescription& second);

/// A player would take the two for one level, seen again.
bool areNearCopies(const LevelDescription& first, const LevelDescription& second);

} // namespace pinvale::levels
