/*
 * A cue starts a countdown, and onFrame plays the sound when it ends.
 */
#include "shell/animSoundPlayer.h"

#include "shell/Countdown.h"
#include "shell/SoundMaker.h"

namespace pinvale {

void animSoundPlayer::playSound() {
    constexpr float delay = 0.4f;
    // Another cue during the wait starts it over.
    if (SoundMaker::effectsOn()) soundTimer_ = delay;
}

void animSoundPlayer::onFrame() {
    if (countDown(soundTimer_)) audioSource->play();
}

} // namespace pinvale
