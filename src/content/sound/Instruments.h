#pragma once

#include "platform/audio/Synthesiser.h"

// The timbres and pitches that all of the game's sound is made of.
namespace pinvale::content::sound {

inline constexpr Timbre wood{
    .partials = {{{1, 1, 6}, {4, 0.25f, 16}, {9.2f, 0.05f, 30}}}, .attack = 0.002f, .release = 0.015f};
inline constexpr Timbre bell{.partials = {{{1, 1, 5}, {2, 0.35f, 7}, {3, 0.12f, 10}, {4.2f, 0.06f, 14}}},
                             .release = 0.06f};
inline constexpr Timbre glass{.partials = {{{1, 1, 5}, {2.76f, 0.2f, 9}, {5.4f, 0.06f, 16}}}, .attack = 0.002f};
inline constexpr Timbre bubble{.partials = {{{1, 1, 2.5f}, {2, 0.1f, 5}}}, .attack = 0.008f};
inline constexpr Timbre reed{
    .partials = {{{1, 1, 1.5f}, {2, 0.3f, 2}, {3, 0.2f, 3}, {5, 0.06f, 4}}}, .attack = 0.012f, .release = 0.06f};
inline constexpr Timbre breath{.noise = 1, .attack = 0.07f, .release = 0.12f};
inline constexpr Timbre rustle{.noise = 1, .attack = 0.004f, .release = 0.04f};
inline constexpr Timbre pad{
    .partials = {{{1, 1, 0.6f}, {1.004f, 0.6f, 0.6f}, {2, 0.18f, 1.2f}}}, .attack = 0.7f, .release = 1};
inline constexpr Timbre bass{
    .partials = {{{1, 1, 2.2f}, {2, 0.4f, 4}, {3, 0.1f, 6}}}, .attack = 0.015f, .release = 0.12f};

/// Everything is in C major, or in A minor, which has the same notes.
// clang-format off
enum Pitch {
    rest = 0,
    D2 = 38, E2 = 40, F2 = 41, G2 = 43, A2 = 45,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83,
    C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96,
};

// clang-format on

} // namespace pinvale::content::sound
