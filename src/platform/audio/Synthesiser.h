#pragma once

#include "platform/audio/SoundClip.h"

#include <array>
#include <memory>

namespace pinvale {

/// The colour of a note.
struct Timbre {
    struct Partial {
        float ratio = 1; ///< Of the note's frequency.
        float level = 0;
        float decay = 0; ///< It falls by this many powers of e over the note.
    };

    std::array<Partial, 4> partials{};
    float noise = 0;       ///< The level of a band of noise around the note's frequency.
    float attack = 0.004f; ///< Seconds.
    float release = 0.03f; ///< Seconds, within the note's length.
};

struct Note {
    Timbre timbre;
    float start = 0;  ///< Seconds.
    float length = 0; ///< Seconds.
    float pitch = 69; ///< Semitones; 69 is the A at 440 Hz.
    float level = 1;
    float glide = 0; ///< Semitones that the pitch moves over the note.
};

struct Score {
    std::vector<Note> notes;
    float echoDelay = 0;  ///< Seconds; 0 is dry.
    float echoLevel = 0;  ///< Of each echo against the one before.
    float loopLength = 0; ///< Seconds. What rings past it is heard at the beginning, so the joint is seamless.

    float duration() const;
};

/// The same samples on every call, scaled so that the loudest is `peak`.
Samples synthesise(const Score& score, float peak = 0.8f);

std::shared_ptr<SoundClip> makeClip(Score score);

} // namespace pinvale
