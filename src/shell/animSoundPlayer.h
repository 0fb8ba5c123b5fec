#pragma once

#include "platform/Platform.h"

namespace pinvale {

class SoundSource;

/// Plays a sound a moment after an animation's cue, unless effects are off.
class animSoundPlayer : public Component {
public:
    Ref<SoundSource> audioSource;

    void playSound();

    void onFrame() override;

private:
    float soundTimer_ = 0;
};

} // namespace pinvale
