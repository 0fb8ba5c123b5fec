#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace pinvale {

class SoundClip;

/// One voice for one clip. It behaves the same with and without a sound device, and stops when it stops running.
class SoundSource : public Component {
public:
    explicit SoundSource(std::shared_ptr<SoundClip> clip, float volume = 1, bool loop = false)
        : clip_(std::move(clip)), volume_(volume), loop_(loop) {}
    SoundSource(const SoundSource& original);

    /// From the beginning, also when it is already playing.
    void play();
    void stop();
    bool isPlaying() const { return secondsLeft_ > 0; }

    /// How often it has been started.
    int playCount() const { return playCount_; }

    /// 0 to 1.
    float volume() const { return volume_; }
    void setVolume(float volume) { volume_ = volume; }
    bool isMuted() const { return muted_; }
    void setMuted(bool muted) { muted_ = muted; }

    void onRealFrame() override;
    void onDisable() override { stop(); }

private:
    float gain() const;
    void sound();

    std::shared_ptr<SoundClip> clip_;
    float volume_;
    bool loop_;
    bool muted_ = false;
    bool sounding_ = false; ///< The device has taken it.
    float secondsLeft_ = 0;
    int playCount_ = 0;
};

/// The player's ear. While it is disabled nothing is heard.
class AudioListener : public Manager {
public:
    static inline Ref<AudioListener> instance;
};

} // namespace pinvale
