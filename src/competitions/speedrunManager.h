#pragma once

#include "competitions/SpeedrunStarter.h"

namespace pinvale {

/// Starts the published speedruns.
class speedrunManager : public SpeedrunStarter {
public:
    static inline Ref<speedrunManager> instance;

    using Speedruns = std::vector<std::shared_ptr<BackEnd::UGCSpeedrun>>;

    std::shared_ptr<Speedruns> speedruns = std::make_shared<Speedruns>(); ///< Empty until the grid first opens.
    int speedrunVersion = 3;                                              ///< The highest that this build knows.

    /// Does nothing when the touch has scrolled the speedrun grid.
    void playSpeedrun(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun);

private:
    void GetScoreAndPlay(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun);
};

} // namespace pinvale
