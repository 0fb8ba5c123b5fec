#pragma once

#include "platform/core/Current.h"

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace pinvale {

class SoundClip;
class SoundSource;

/// The loudspeaker. Only the windowed game makes one; without it, or when the machine has none, there is silence.
class AudioDevice : public Current<AudioDevice> {
public:
    AudioDevice();
    ~AudioDevice();

    bool isOpen() const { return open_; }

private:
    friend class SoundSource;

    /// One channel of the mixer, which reads the clip's samples until it is halted.
    struct Voice {
        const SoundSource* owner = nullptr;
        std::shared_ptr<SoundClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    /// False while the clip is still being made.
    bool start(const SoundSource& owner, const std::shared_ptr<SoundClip>& clip, bool loop, float gain);
    void setGain(const SoundSource& owner, float gain);
    void stop(const SoundSource& owner);
    void halt(int channel);
    int channelOf(const SoundSource* owner) const;

    bool open_ = false;
    std::vector<Voice> voices_;
};

} // namespace pinvale
