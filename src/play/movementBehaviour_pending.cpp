// clang-format off
#include "play/movementBehaviour.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void movementBehaviour::setSpeed(float speedValue) {} // PENDING
void movementBehaviour::Reset() {} // PENDING

} // namespace pinvale
