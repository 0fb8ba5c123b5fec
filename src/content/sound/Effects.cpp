/*
 * Writes the short effects as scores for the synthesiser. Small helpers nest: tone and phrase make
 * notes, with layers a second score over a first, and echoing sets an echo for the whole.
 * effects() ties each result to a name, a SoundMaker member and a volume, from which
 * buildSoundSources makes the sources. Times are in seconds from the start of the effect.
 */
#include "content/sound/Instruments.h"
#include "content/sound/Sounds.h"
#include "shell/SoundMaker.h"

namespace pinvale::content::sound {
namespace {

// One note at time 0 and level 1, so how loud an effect is can be left to its volume in the table.
Score tone(const Timbre& timbre, Pitch pitch, float length, float glide = 0) {
    return {{{timbre, 0, length, static_cast<float>(pitch), 1, glide}}};
}

/// One note every `step` seconds; a step of 0 makes a chord.
Score phrase(const Timbre& timbre, std::initializer_list<Pitch> pitches, float step, float length) {
    Score score;
    float start = 0;
    for (const Pitch pitch : pitches) {
        // A rest adds no note but still takes its step: in "christmas" the rest is sixth, so the
        // A5 after it sounds at 6 × 0.13 = 0.78 s.
        if (pitch != rest) score.notes.push_back({timbre, start, length, static_cast<float>(pitch)});
        start += step;
    }
    return score;
}

/// `first`, joined after `delay` seconds by `second` at `level`.
Score with(Score first, const Score& second, float delay, float level) {
    // Each note is a copy, so `second` stays as it was. Levels multiply, so a layer keeps its
    // inner balance. In "lose" the delay of 0.22 s is two steps of 0.11, which puts the A3 where a
    // third note of the phrase would fall.
    for (Note note : second.notes) {
        note.start += delay;
        note.level *= level;
        first.notes.push_back(note);
    }
    // Only the notes of `second` are taken over: an echo set on it would be lost, so echoing
    // belongs around the whole, not around the second layer.
    return first;
}

Score echoing(Score score, float delay) {
    score.echoDelay = delay;
    score.echoLevel = 0.3f;
    return score;
}

} // namespace

Score softBounce() {
    return tone(wood, C4, 0.14f);
}

// Each call builds a new list, so a caller may move the scores out.
std::vector<Effect> effects() {
    using S = SoundMaker;
    // Several delays follow the steps of the first layer. In "countdown" the reeds fall at 0, 0.6
    // and 1.2 s and the chord at 3 × 0.6 = 1.8 s, when addCountdown shows its "Go!". In "bigPrize"
    // 0.44 s is four steps of 0.11.
    return {
        {"click", &S::ClickSource, 0.55f, tone(wood, G5, 0.06f)},
        {"bounce", &S::BounceSoundSource, 1, with(tone(wood, C5, 0.18f), tone(bubble, C4, 0.07f, -5), 0, 0.5f)},
        {"score", &S::ScoreSoundSorce, 0.8f, phrase(bell, {G5, C6}, 0.09f, 0.4f)},
        {"lose", &S::LoseSoundSorce, 0.7f,
         with(phrase(reed, {E4, D4}, 0.11f, 0.14f), tone(reed, A3, 0.36f, -1), 0.22f, 1)},
        {"stretch", &S::StrechSoundSource, 0.45f, tone(reed, G3, 0.28f, 7)},
        {"release", &S::ballReleaseSorce, 0.7f,
         with(tone(bubble, G5, 0.13f, -17), tone(rustle, C6, 0.1f, -12), 0, 0.8f)},
        {"ballSelect", &S::BallSelectSoundSorce, 0.6f, tone(bubble, E4, 0.09f, 5)},
        {"doorOpen", &S::DoorOpenSorce, 0.7f,
         with(phrase(glass, {C5, G5}, 0.07f, 0.3f), tone(breath, C5, 0.3f, 19), 0, 1.2f)},
        {"popUp", &S::PopUpSorce, 0.6f, tone(bubble, G4, 0.13f, 12)},
        {"disappear", &S::DisappearingSource, 0.6f, phrase(glass, {A5, E5, C5}, 0.04f, 0.16f)},
        {"appear", &S::AppearingSource, 0.6f, phrase(glass, {D5, G5, D6}, 0.04f, 0.16f)},
        {"teleport", &S::TeleportSource, 0.65f, echoing(tone(bubble, A4, 0.17f, 24), 0.06f)},
        {"swipe", &S::SwipeSource, 0.4f, tone(breath, G5, 0.22f, 14)},
        {"locked", &S::LevelBlockSource, 0.8f, phrase(wood, {A3, G3}, 0.09f, 0.13f)},
        {"christmas", &S::ChristmasIntroSource, 0.7f,
         with(phrase(bell, {G5, E6, D6, C6, G5, rest, A5, C6}, 0.13f, 0.5f),
              phrase(rustle, {C7, C7, C7, C7}, 0.26f, 0.07f), 0, 0.4f)},
        {"countdown", &S::GoSource, 0.7f,
         with(phrase(reed, {G4, G4, G4}, countdownBeat, 0.18f), phrase(reed, {C5, G5}, 0, 0.5f), 3 * countdownBeat,
              0.7f)},
        {"shine", &S::shineSource, 0.7f, echoing(phrase(bell, {C5, E5, G5, C6, E6}, 0.06f, 0.5f), 0.13f)},
        {"coin", &S::coinSound, 0.4f, phrase(glass, {E6, A6}, 0.05f, 0.18f)},
        {"coinStorm", &S::coinStorm, 0.6f,
         phrase(glass, {C6, G6, E6, A6, D6, G6, C7, E6, A6, G6, E6, C7}, 0.055f, 0.2f)},
        {"spin", &S::spinSound, 0.55f,
         with(tone(breath, C4, 0.8f, 24), phrase(wood, {C4, D4, E4, G4, A4, C5, D5, E5}, 0.08f, 0.1f), 0, 0.25f)},
        {"wheelTick", &S::oneSpinSound, 0.4f, tone(wood, D6, 0.035f)},
        {"smallPrize", &S::wheelRewardSound1, 0.75f, phrase(bell, {E5, G5, A5, C6}, 0.1f, 0.55f)},
        {"bigPrize", &S::wheelRewardSound2, 0.8f,
         with(phrase(reed, {G4, C5, E5, G5}, 0.11f, 0.17f), phrase(bell, {C5, G5, C6, E6}, 0.02f, 0.9f), 0.44f, 0.6f)},
        // The effects volume does not lower the last three, so they are quiet of themselves.
        {"present", &S::presentOpeningSource, 0.25f,
         with(phrase(rustle, {A5, E6, C6}, 0.07f, 0.08f), phrase(bell, {D6, G6}, 0.08f, 0.4f), 0.22f, 0.35f)},
        {"rank", &S::rankPromoteSound, 0.3f,
         with(phrase(reed, {C4, G4, C5, rest, G4}, 0.12f, 0.16f), phrase(reed, {C4, C5, E5, G5}, 0, 0.8f), 0.6f, 0.5f)},
        {"star", &S::starSound, 0.18f, echoing(tone(bell, G6, 0.2f), 0.07f)},
    };
}

} // namespace pinvale::content::sound
