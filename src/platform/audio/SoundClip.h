#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <span>
#include <string>
#include <vector>

namespace pinvale {

/// Of every clip, and of the mixer. Clips are mono.
inline constexpr int sampleRate = 44100;

/// Full scale is -1 to 1.
using Samples = std::vector<float>;

/// A sound whose length is known at once, and whose samples are made when a device first needs them.
class SoundClip {
public:
    /// `render` may run on another thread, so it must own what it reads.
    SoundClip(float duration, std::function<Samples()> render) : duration_(duration), render_(std::move(render)) {}

    float duration() const { return duration_; }

    /// Makes the samples afresh, on this thread.
    Samples render() const { return render_(); }

    /// The samples as the mixer takes them; they live as long as the clip. The first call makes them: a short clip's
    /// at once, a long one's on a thread of its own, and until then the answer is empty.
    std::span<std::int16_t> pcm();

private:
    float duration_;
    std::function<Samples()> render_;
    std::future<std::vector<std::int16_t>> making_;
    std::vector<std::int16_t> pcm_;
};

/// The bytes of a 16-bit WAV file.
std::string toWav(const Samples& samples);

} // namespace pinvale
