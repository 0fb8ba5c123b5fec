#pragma once

#include "drive/Playing.h"
#include "platform/core/Random.h"
#include "platform/storage/TempFolder.h"

namespace pinvale::levels {

/// The least aim window, in degrees, of the built-in level of that index; of any other level, for no index.
float fairWindow(std::optional<int> builtInIndex);

/// The real game, without a window, on which solutions are tried.
class Bench {
public:
    using Solution = std::vector<Gesture>;

    Bench();

    /// Plays `solution` on a freshly built level. Throws when the engine catches an exception.
    bool solves(const std::string& code, const Solution& solution);

    /// The hint code of the attempt just solved.
    std::string hintCode() const;

    /// Whether each launch may be turned by half of `degrees` either way.
    bool forgivesAim(const std::string& code, const Solution& solution, float degrees);

    /// Whether the solution may run a tenth of a second early or late from any gesture on.
    bool forgivesTiming(const std::string& code, const Solution& solution);

    /// The range of angles around a launch that still solves, for the launch with the least; `cap` when it is wider.
    float aimWindow(const std::string& code, const Solution& solution, float cap);

    /// How many of `shots` launches at random angles and times solve the level.
    int luckyShots(const std::string& code, int shots, Random& random);

    drive::Driver& driver() { return driver_; }

private:
    void startAsNewPlayer();

    std::optional<TempFolder> folder_;
    drive::Driver driver_;
};

} // namespace pinvale::levels
