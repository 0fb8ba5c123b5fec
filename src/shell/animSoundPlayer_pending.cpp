// clang-format off
#include "shell/animSoundPlayer.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void animSoundPlayer::playSound() {} // PENDING
void animSoundPlayer::onFrame() {} // PENDING

} // namespace pinvale
