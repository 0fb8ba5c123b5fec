// clang-format off
#include "play/MovementScript.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void MovementScript::SecondChance() {} // PENDING
void MovementScript::AI() {} // PENDING
void MovementScript::SwichLightMode() {} // PENDING

} // namespace pinvale
