/*
 * Renders each score to a WAV, reads the samples back and measures them. Effects and soundtracks
 * share the checks for loudness and clipping, and a normalised dot product tells whether two
 * sounds are too much alike. Effects must also begin and end near silence, and soundtracks must
 * join end to start.
 */
#include "content/sound/Sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>

namespace pinvale::content::sound {
namespace {

/// The samples as a player of the WAV file would hear them.
Samples throughWav(const Score& score) {
    constexpr std::size_t headerSize = 44;
    const std::string wav = toWav(makeClip(score)->render());
    // What follows the header is 16-bit samples, two bytes each. Dividing by 32767 below brings
    // them to the range around -1 to 1.
    std::vector<std::int16_t> pcm((wav.size() - headerSize) / 2);
    std::memcpy(pcm.data(), wav.data() + headerSize, pcm.size() * 2);
    Samples samples;
    for (const std::int16_t sample : pcm) samples.push_back(sample / 32767.0f);
    return samples;
}

double dot(const Samples& a, const Samples& b) {
    return std::inner_product(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin(), 0.0);
}

// Gives 1 for the same wave at any volume, even inverted, and near 0 for unrelated ones. Silence
// gives 0 / 0, a NaN, which fails the callers' EXPECT_LT.
double likeness(const Samples& a, const Samples& b) {
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

void expectAudibleAndUnclipped(const Samples& samples) {
    // The root mean square stands for loudness: a sine with a peak of 0.1 has about 0.07 and
    // passes.
    EXPECT_GT(std::sqrt(dot(samples, samples) / samples.size()), 0.05);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_LT(std::max(-lowest, highest), 0.95f);
}

TEST(Sounds, EachEffectIsAudibleUnclippedAndUnlikeTheOthers) {
    std::map<std::string, Samples> heard;
    for (const Effect& effect : effects()) {
        SCOPED_TRACE(effect.name);
        const Samples samples = throughWav(effect.score);
        expectAudibleAndUnclipped(samples);
        EXPECT_NEAR(samples.front(), 0, 0.01f);
        EXPECT_NEAR(samples.back(), 0, 0.01f);
        for (const auto& [name, other] : heard) EXPECT_LT(likeness(samples, other), 0.7) << name;
        heard[effect.name] = samples;
    }
    // The map is keyed by name, so two effects sharing one would leave fewer than 26.
    EXPECT_EQ(heard.size(), 26u);
}

TEST(Sounds, TheSoundtracksAreLongDistinctAndLoopWithoutAClick) {
    const Samples tracks[] = {throughWav(normalSoundtrack()), throughWav(halloweenSoundtrack())};
    for (const Samples& track : tracks) {
        expectAudibleAndUnclipped(track);
        EXPECT_GE(track.size(), 45u * sampleRate);
        // Extends the line through the last two samples: 0.10 and 0.12 give 0.14. The first sample
        // must lie close to that, or the loop would jump.
        const float continued = 2 * track.back() - track[track.size() - 2];
        EXPECT_NEAR(track.front(), continued, 0.005f);
    }
    EXPECT_LT(likeness(tracks[0], tracks[1]), 0.1);
}

} // namespace
} // namespace pinvale::content::sound
