#pragma once

#include <set>

#include "Bench.h"
#include "Motifs.h"
#include "levelformat/LevelDescription.h"

namespace pinvale::levels {

/// What a level is to be.
struct Brief {
    std::vector<const Motif*> motifs; ///< One, or two that `canShareALevel`.
    int fewestBounces = 1;
    int mostBounces = 4;
    float window = 1;        ///< The least aim window, in degrees.
    float comfort = 3;       ///< The aim window to look for first.
    bool allowsLuck = false; ///< More than one random shot in ten may solve it.
    bool forwards = false;   ///< The first launch does not go off the wall behind the holder.
    bool upright = false;    ///< The holder is at the bottom.
};

/// A level, with the solution that the game has confirmed.
struct Design {
    ListedLevel listed;
    LevelDescription level;
    float window = 0; ///< As forecast.
    int obstacleBounces = 0;

    /// Only for comparing levels: more is harder.
    float difficulty() const;
};

/// Only for comparing levels: more is harder. `window` is the narrowest aim window, in degrees.
float difficultyOf(const LevelDescription& level, const std::vector<Gesture>& solution, float window);

bool canShareALevel(const Motif& first, const Motif& second);

/// Lays motifs out, follows random shots through the closed frame, and cuts the exit where a good one arrives.
class Designer {
public:
    Designer(Bench& bench, std::uint64_t seed) : bench_(bench), random_(seed) {}

    /// Nothing if the search runs out of patience. No two levels of one designer are near-copies.
    std::optional<Design> design(const Brief& brief);

    /// Keeps later levels from being near-copies of this one, or too like it in what they hold and ask.
    void avoid(const LevelDescription& level);
    /// Keeps later levels from being near-copies of a level of another list, as its code gives it.
    void keepClearOf(const LevelDescription& level) { avoided_.push_back(level); }

    /// Whether a level is a near-copy of one that is avoided.
    bool repeatsAvoided(const LevelDescription& level) const;

    Random& random() { return random_; }

private:
    bool isNew(const LevelDescription& level) const;

    Bench& bench_;
    Random random_;
    std::set<std::string> taken_;
    std::vector<LevelDescription> avoided_;
};

} // namespace pinvale::levels
