/*
 * Renders a score to samples. Each note is built alone from sine partials and noise, shaped by its
 * attack and release, and added to the mix at its start. Echoes of the dry mix follow, and last
 * the whole is scaled to the wanted peak. A clip gets its duration from the score at once, while
 * the rendering waits until samples are asked for.
 */
#include "platform/audio/Synthesiser.h"

#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace pinvale {
namespace {

constexpr int echoCount = 3;
// 17640 Hz, which stays below half the sample rate; a partial above that half would fold back as a
// false lower tone.
constexpr float highestFrequency = 0.4f * sampleRate;

std::size_t sampleAt(float seconds) {
    return static_cast<std::size_t>(seconds * sampleRate);
}

float frequencyOf(float pitch) {
    // Twelve semitones double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

/// The factor for each sample that amounts to `total` over `count` samples.
double perSample(double total, std::size_t count) {
    return std::pow(total, 1.0 / static_cast<double>(count));
}

void addPartial(Samples& sound, const Note& note, const Timbre::Partial& partial) {
    const float frequency = frequencyOf(note.pitch) * partial.ratio;
    // A rising glide is judged at its top and a falling one at its start. A partial at 8800 Hz
    // that glides up 12 semitones ends at 17600 Hz and is kept; with 13 it is left out.
    if (partial.level == 0 || frequency * std::exp2(std::max(note.glide, 0.0f) / 12) > highestFrequency) return;
    const double bend = perSample(std::exp2(note.glide / 12), sound.size());
    const double fade = perSample(std::exp(-partial.decay), sound.size());
    double turns = 0;
    double step = frequency / sampleRate;
    double level = partial.level;
    for (float& sample : sound) {
        sample += static_cast<float>(level) * std::sin(2 * pi * static_cast<float>(turns));
        turns += step;
        // The phase is counted in whole turns and kept below 1, so that the float given to the
        // sine stays precise. A step is at most 0.4, so one subtraction is enough.
        if (turns >= 1) turns -= 1;
        step *= bend;
        level *= fade;
    }
}

/// White noise through a state-variable band-pass filter that follows the note's pitch.
void addNoise(Samples& sound, const Note& note) {
    constexpr float damping = 0.6f;
    // Seeding from the start time gives a note the same noise on every rendering.
    Random random(sampleAt(note.start));
    const auto bend = static_cast<float>(perSample(std::exp2(note.glide / 12), sound.size()));
    float tuning = 2 * pi * frequencyOf(note.pitch) / sampleRate;
    float low = 0;
    float band = 0;
    for (float& sample : sound) {
        // The cap, reached near 7000 Hz, keeps the filter's feedback from running away. The tuning
        // itself glides on uncapped, so a falling note comes back into range at the right moment.
        const float stableTuning = std::min(tuning, 1.0f);
        low += stableTuning * band;
        band += stableTuning * (random.range(-1.0f, 1.0f) - low - damping * band);
        sample += note.timbre.noise * band;
        tuning *= bend;
    }
}

Samples soundOf(const Note& note) {
    Samples sound(sampleAt(note.length));
    for (const Timbre::Partial& partial : note.timbre.partials) addPartial(sound, note, partial);
    if (note.timbre.noise > 0) addNoise(sound, note);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        // Attack goes by the time since the start and release by the time left, so in a short note
        // the two overlap and multiply.
        sound[i] *=
            note.level * smoothStep(time / note.timbre.attack) * smoothStep((note.length - time) / note.timbre.release);
    }
    return sound;
}

/// Wraps at the end of `mix`, which only the notes of a loop reach.
void mixIn(Samples& mix, const Samples& sound, std::size_t start, float level) {
    // `mix` must not be empty. A start past its end is wrapped too, as an echo's may be.
    std::size_t at = start % mix.size();
    for (const float sample : sound) {
        mix[at] += level * sample;
        if (++at == mix.size()) at = 0;
    }
}

} // namespace

float Score::duration() const {
    if (loopLength > 0) return loopLength;
    float end = 0;
    for (const Note& note : notes) end = std::max(end, note.start + note.length);
    // Leaves room for every echo of the last note: an end at 2 s with a delay of 0.25 s gives 2.75
    // s.
    return end + echoCount * echoDelay;
}

Samples synthesise(const Score& score, float peak) {
    // The extra sample keeps the mix from being empty, even for a score without notes.
    Samples mix(sampleAt(score.duration()) + 1);
    for (const Note& note : score.notes) mixIn(mix, soundOf(note), sampleAt(note.start), 1);

    if (score.echoDelay > 0) {
        // Echoes are taken from this copy; taken from the growing mix, they would be echoed again.
        // A level of 0.5 gives 0.5, 0.25 and 0.125.
        const Samples dry = mix;
        for (int echo = 1; echo <= echoCount; ++echo) {
            mixIn(mix, dry, echo * sampleAt(score.echoDelay), std::pow(score.echoLevel, static_cast<float>(echo)));
        }
    }

    // Starting above zero avoids a division by zero when the mix is silent.
    float loudest = 1e-6f;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix) sample *= peak / loudest;
    return mix;
}

std::shared_ptr<SoundClip> makeClip(Score score) {
    // Must be read before the score is moved into the lambda.
    const float duration = score.duration();
    return std::make_shared<SoundClip>(duration, [score = std::move(score)] { return synthesise(score); });
}

} // namespace pinvale
