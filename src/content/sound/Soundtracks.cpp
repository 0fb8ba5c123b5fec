/*
 * Composes the two looping soundtracks from tables of bars. arrange walks the bars, and addBar
 * turns each into notes for bass, pad, pulse and lead, measured in beats and converted to seconds.
 * A Style sets the tempo, the metre and the timbres of lead and pulse, so both pieces share the
 * code and differ in data.
 */
#include "content/sound/Instruments.h"
#include "content/sound/Sounds.h"

#include <span>

namespace pinvale::content::sound {
namespace {

struct Chord {
    Pitch root; ///< For the bass.
    std::array<Pitch, 3> voices;
};

// The voices of all six chords lie between G3 and F4, so a change of chord moves them by small
// steps.
constexpr Chord cMajor{C3, {G3, C4, E4}};
constexpr Chord dMinor{D2, {A3, D4, F4}};
constexpr Chord eMinor{E2, {G3, B3, E4}};
constexpr Chord fMajor{F2, {A3, C4, F4}};
constexpr Chord gMajor{G2, {G3, B3, D4}};
constexpr Chord aMinor{A2, {A3, C4, E4}};

// With three beats to the bar, six places are filled; the other two default to 0, a rest, and are
// not read.
struct Bar {
    Chord chord;
    std::array<Pitch, 8> melody; ///< One place for each half beat; a rest lets the note before ring on.
};

struct Style {
    float beatsPerMinute;
    // At most 4, since addBar reads two melody places for each beat and a bar has eight.
    int beatsPerBar;
    Timbre lead;
    Timbre pulse; ///< Picks out the chord between the beats.
};

void addBar(Score& score, const Bar& bar, const Style& style, float start) {
    // In semitones: C3, 48, plus 7 is 55, G3.
    constexpr float fifth = 7;
    const float beat = 60 / style.beatsPerMinute;
    // Takes times in beats from the start of the bar; at 76 beats a minute one beat is about 0.79
    // s.
    const auto add = [&](const Timbre& timbre, float atBeat, float beats, float pitch, float level) {
        score.notes.push_back({timbre, start + atBeat * beat, beats * beat, pitch, level});
    };
    const auto beats = static_cast<float>(style.beatsPerBar);
    const auto root = static_cast<float>(bar.chord.root);

    add(bass, 0, 2.2f, root, 0.6f);
    // The second bass note fills the last beat and a half: it starts at beat 2.5 of four, or at
    // 1.5 of three, where it overlaps the first.
    add(bass, beats - 1.5f, 1.5f, root + fifth, 0.35f);
    // One beat longer than the bar, so the chord carries over the pad's slow attack in the next.
    for (const Pitch voice : bar.chord.voices) add(pad, 0, beats + 1, voice, 0.09f);
    // Falls halfway between beats; the fourth wraps round to the first voice.
    for (int i = 0; i < style.beatsPerBar; ++i) add(style.pulse, i + 0.5f, 0.8f, bar.chord.voices[i % 3], 0.16f);
    for (int i = 0; i < 2 * style.beatsPerBar; ++i) {
        // Notes on the beat are louder, 0.5 against 0.38. Each lasts 2.5 beats, so it rings on
        // into the rests or under the next notes.
        if (bar.melody[i] != rest) add(style.lead, i * 0.5f, 2.5f, bar.melody[i], i % 2 == 0 ? 0.5f : 0.38f);
    }
}

Score arrange(std::span<const Bar> bars, const Style& style) {
    const float beat = 60 / style.beatsPerMinute;
    Score score{.echoDelay = 0.75f * beat, .echoLevel = 0.25f};
    for (const Bar& bar : bars) {
        // loopLength grows bar by bar and so serves as the start of the next one. Sixteen bars of
        // four beats at 76 come to about 50.5 s, twenty of three at 72 to 50 s.
        addBar(score, bar, style, score.loopLength);
        score.loopLength += style.beatsPerBar * beat;
    }
    return score;
}

constexpr Pitch _ = rest;

} // namespace

Score normalSoundtrack() {
    // clang-format off
    static constexpr Bar bars[] = {
        {cMajor, {E5, _, G5, _, _, E5, D5, _}},  {aMinor, {C5, _, _, _, A4, C5, E5, _}},
        {fMajor, {F5, _, E5, _, C5, _, A4, _}},  {gMajor, {D5, _, _, _, _, _, G4, _}},
        {cMajor, {E5, _, G5, _, _, A5, G5, _}},  {eMinor, {E5, _, _, _, B4, D5, E5, _}},
        {fMajor, {A4, _, C5, _, F5, E5, C5, _}}, {gMajor, {D5, _, _, B4, _, _, _, _}},
        {aMinor, {A5, _, _, G5, E5, _, C5, _}},  {eMinor, {G5, _, _, E5, B4, _, _, _}},
        {fMajor, {A4, C5, F5, _, A5, _, G5, _}}, {cMajor, {E5, _, _, _, _, _, C5, D5}},
        {dMinor, {F5, _, E5, _, D5, _, A4, _}},  {fMajor, {C5, _, _, A4, C5, _, F5, _}},
        {gMajor, {D5, _, G5, _, D5, _, B4, _}},  {gMajor, {G4, _, _, _, _, _, C5, D5}},
    };
    // clang-format on
    return arrange(bars, {.beatsPerMinute = 76, .beatsPerBar = 4, .lead = bell, .pulse = wood});
}

Score halloweenSoundtrack() {
    // clang-format off
    static constexpr Bar bars[] = {
        {aMinor, {A4, _, E5, _, F5, E5}},  {aMinor, {C5, _, B4, _, A4, _}},  {fMajor, {A4, _, F5, _, E5, F5}},
        {eMinor, {B4, _, _, _, _, _}},     {aMinor, {A4, _, E5, _, F5, E5}}, {aMinor, {A5, _, E5, _, C5, _}},
        {dMinor, {D5, _, F5, E5, D5, _}},  {eMinor, {E5, _, _, _, B4, _}},   {dMinor, {F5, _, A5, _, B5, A5}},
        {dMinor, {F5, _, D5, _, _, _}},    {aMinor, {E5, _, A5, _, B5, C6}}, {aMinor, {B5, _, A5, _, E5, _}},
        {fMajor, {F5, _, C5, _, B4, C5}},  {dMinor, {F5, E5, D5, _, A4, _}}, {eMinor, {B4, _, E5, F5, E5, _}},
        {eMinor, {B4, _, _, _, G4, _}},    {fMajor, {A4, _, C5, _, F5, _}},  {dMinor, {E5, _, D5, _, F4, _}},
        {eMinor, {E4, _, B4, C5, B4, _}},  {aMinor, {A4, _, _, _, _, _}},
    };
    // clang-format on
    return arrange(bars, {.beatsPerMinute = 72, .beatsPerBar = 3, .lead = glass, .pulse = reed});
}

} // namespace pinvale::content::sound
