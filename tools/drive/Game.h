#pragma once

#include "drive/Driver.h"

namespace pinvale::drive {

/// Options that drive the whole game, on the data folder `dataFolder`.
DriverOptions gameOptions(const std::filesystem::path& dataFolder);

/// Plays a solution of the level in play with pointer events. Throws when it has none.
void solveLevelInPlay(Driver& driver);

} // namespace pinvale::drive
