// clang-format off
#include "userlevels/LevelSlots.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto LevelSlots::at(int place) -> userLevel& { throw std::logic_error("not built yet"); } // PENDING
void LevelSlots::build(int place, std::shared_ptr<BackEnd::UGCLevel> level) {} // PENDING
void LevelSlots::playCurrent() {} // PENDING
void LevelSlots::rotate(int direction) {} // PENDING
void LevelSlots::setOpen(bool open) {} // PENDING
void LevelSlots::setContentShown(bool shown) {} // PENDING
void LevelSlots::setBallShown(bool shown) {} // PENDING
void LevelSlots::reveal(int direction) {} // PENDING
void LevelSlots::hideNeighbours() {} // PENDING
void LevelSlots::extendBackground(int direction) {} // PENDING
void LevelSlots::placeCamera(float offset) {} // PENDING
void LevelSlots::placeCards() {} // PENDING
void LevelSlots::placeRoot(int place) {} // PENDING

} // namespace pinvale
