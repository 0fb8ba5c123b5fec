#pragma once

#include "platform/audio/Synthesiser.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace pinvale {
class SoundMaker;
class SoundSource;
} // namespace pinvale

namespace pinvale::content::sound {

struct Effect {
    const char* name;
    Ref<SoundSource> SoundMaker::*source;
    float volume; ///< Among the other effects.
    Score score;
};

/// One for each source of the SoundMaker.
std::vector<Effect> effects();

/// The tap of the loading screen's ball.
Score softBounce();

/// Seconds from one beat of the countdown's sound to the next: 3, 2, 1, Go.
inline constexpr float countdownBeat = 0.6f;

Score normalSoundtrack();
Score halloweenSoundtrack();

} // namespace pinvale::content::sound
