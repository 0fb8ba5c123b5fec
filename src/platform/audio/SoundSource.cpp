/*
 * Counts down the playing time by itself, so that a sound lasts as long without a device as with
 * one. While it plays, each frame offers the clip until the device takes it, and after that only
 * passes on the gain.
 */
#include "platform/audio/SoundSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/Scene.h"

namespace pinvale {

// A copy takes the settings but not the playback: it starts silent, with a play count of zero.
SoundSource::SoundSource(const SoundSource& original)
    : Component(original),
      clip_(original.clip_),
      volume_(original.volume_),
      loop_(original.loop_),
      muted_(original.muted_) {}

void SoundSource::play() {
    if (!isRunning()) return;
    ++playCount_;
    secondsLeft_ = clip_->duration();
    // Makes sound() start the clip anew, even when the device already has it.
    sounding_ = false;
    sound();
}

void SoundSource::stop() {
    secondsLeft_ = 0;
    if (AudioDevice::exists()) AudioDevice::current().stop(*this);
}

void SoundSource::onRealFrame() {
    if (!isPlaying()) return;
    sound();
    // A loop is not counted down, so it plays until it is stopped.
    if (!loop_) secondsLeft_ -= frameSeconds;
}

float SoundSource::gain() const {
    const bool deaf = AudioListener::instance && !AudioListener::instance->isEnabled();
    return muted_ || deaf ? 0 : volume_;
}

void SoundSource::sound() {
    if (!AudioDevice::exists()) return;
    if (sounding_) {
        AudioDevice::current().setGain(*this, gain());
    } else {
        sounding_ = AudioDevice::current().start(*this, clip_, loop_, gain());
    }
}

} // namespace pinvale
