#include "drive/Game.h"

namespace pinvale::drive {

void solveLevelInPlay(Driver& /*driver*/) {
    throw std::runtime_error("solving needs the level tool, which is not built yet"); // PENDING
}

} // namespace pinvale::drive
