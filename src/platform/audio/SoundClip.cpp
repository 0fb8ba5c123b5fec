/*
 * Turns float samples into 16-bit ones, for the mixer and as WAV bytes. The samples for the mixer
 * are made once and kept; until they are ready the caller gets an empty span and has to ask again.
 */
#include "platform/audio/SoundClip.h"

#include <algorithm>
#include <cmath>

namespace pinvale {
namespace {

/// Seconds. Making a clip up to this long fits within a frame.
constexpr float longestMadeAtOnce = 1.5f;

// Clamping comes first, so that a peak of 1.2 becomes 32767 and does not wrap to a negative
// sample.
std::vector<std::int16_t> toPcm(const Samples& samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
    });
    return pcm;
}

} // namespace

std::span<std::int16_t> SoundClip::pcm() {
    if (!pcm_.empty()) return pcm_;
    if (!making_.valid()) {
        const auto policy = duration_ > longestMadeAtOnce ? std::launch::async : std::launch::deferred;
        // The task holds its own copy of the render function, so it touches no member of the clip.
        making_ = std::async(policy, [render = render_] { return toPcm(render()); });
    }
    // A deferred task reports neither ready nor timeout, so it passes this test and get() runs it
    // here.
    if (making_.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) pcm_ = making_.get();
    return pcm_;
}

std::string toWav(const Samples& samples) {
    constexpr std::size_t bytesPerSample = 2;
    // What follows the RIFF size field before the samples: 4 + 8 + 16 + 8 bytes.
    constexpr std::size_t restOfHeader = 36;
    const std::size_t dataBytes = samples.size() * bytesPerSample;

    std::string wav;
    const auto put = [&](std::size_t value, int width) {
        // Lowest byte first: 44100 is 0xAC44 and goes out as 44 AC 00 00.
        for (int i = 0; i < width; ++i) wav.push_back(static_cast<char>(value >> 8 * i));
    };
    wav += "RIFF";
    put(restOfHeader + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4); // The size of this chunk.
    put(1, 2);  // Plain PCM.
    put(1, 2);  // Channels.
    put(sampleRate, 4);
    put(sampleRate * bytesPerSample, 4);
    put(bytesPerSample, 2);
    put(8 * bytesPerSample, 2);
    wav += "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : toPcm(samples)) put(static_cast<std::uint16_t>(sample), bytesPerSample);
    return wav;
}

} // namespace pinvale
