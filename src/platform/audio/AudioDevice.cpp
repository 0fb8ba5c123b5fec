/*
 * Plays clips through SDL_mixer by pairing each mixer channel with the slot of the same index in
 * voices_. Starting a sound drops the source's earlier voice, takes a free channel and keeps the
 * clip and its chunk in the slot. A channel that has played to its end keeps its slot filled until
 * it is halted or used again. When the mixer cannot be opened, voices_ stays empty and requests
 * end in silence.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/SoundClip.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/storage/FileDescriptor.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

namespace pinvale {
namespace {

constexpr int voiceCount = 32;
constexpr int bufferSamples = 512; // 12 ms, so that a bounce is heard as it is seen.

// Rounds up, so that a gain just above zero is not lost: 0.001 of 128 is 0.128 and becomes 1.
int mixerVolume(float gain) {
    return static_cast<int>(std::ceil(clamp01(gain) * MIX_MAX_VOLUME));
}

/// While it lives, what is written to standard error is dropped. The sound libraries print their own lines there when
/// a machine has no sound device; the one line that matters goes to the log from the error that SDL keeps.
class MutedStandardError {
public:
    MutedStandardError() : nowhere_("/dev/null", O_WRONLY), saved_(::dup(STDERR_FILENO)) {
        // What is already buffered belongs on the real standard error, so it is flushed before the
        // swap.
        std::fflush(stderr);
        if (nowhere_ && saved_ >= 0) ::dup2(nowhere_.number(), STDERR_FILENO);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (saved_ < 0) return;
        // Text buffered during the silence must still go to /dev/null, so this flush comes before
        // the descriptor is put back.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    FileDescriptor nowhere_;
    int saved_;
};

bool openMixer() {
    constexpr int convertToOurFormat = 0;
    const MutedStandardError quiet;
    // Raw chunks are played without conversion, so SDL may not choose another format than the
    // clips have.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, convertToOurFormat) == 0;
}

} // namespace

AudioDevice::AudioDevice() {
    open_ = openMixer();
    if (open_) {
        voices_.resize(Mix_AllocateChannels(voiceCount));
    } else {
        logging::info("no sound: {}", SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    // Channels are halted while the mixer is still open.
    for (int channel = 0; channel < std::ssize(voices_); ++channel) halt(channel);
    if (open_) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::start(const SoundSource& owner, const std::shared_ptr<SoundClip>& clip, bool loop, float gain) {
    stop(owner);
    constexpr int anyGroup = -1;
    const int channel = open_ ? Mix_GroupAvailable(anyGroup) : -1;
    // True tells the source not to ask again: with no free channel the sound is dropped, not
    // played late.
    if (channel < 0) return true;
    const auto pcm = clip->pcm();
    if (pcm.empty()) return false;

    // A free channel may still hold the chunk and clip of a sound that has ended.
    halt(channel);
    // The chunk points into the clip's own samples, so the slot shares ownership of the clip.
    voices_[channel] = {&owner, clip,
                        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm.data()), static_cast<Uint32>(pcm.size_bytes()))};
    Mix_Volume(channel, mixerVolume(gain));
    Mix_PlayChannel(channel, voices_[channel].chunk, loop ? -1 : 0);
    return true;
}

void AudioDevice::setGain(const SoundSource& owner, float gain) {
    if (const int channel = channelOf(&owner); channel >= 0) Mix_Volume(channel, mixerVolume(gain));
}

void AudioDevice::stop(const SoundSource& owner) {
    if (const int channel = channelOf(&owner); channel >= 0) halt(channel);
}

void AudioDevice::halt(int channel) {
    // The mixer has to stop reading before the chunk is freed and the clip let go.
    Mix_HaltChannel(channel);
    Mix_FreeChunk(voices_[channel].chunk);
    voices_[channel] = {};
}

int AudioDevice::channelOf(const SoundSource* owner) const {
    const auto voice = std::ranges::find(voices_, owner, &Voice::owner);
    return voice == voices_.end() ? -1 : static_cast<int>(voice - voices_.begin());
}

} // namespace pinvale
