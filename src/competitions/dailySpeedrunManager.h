#pragma once

#include "backend/UGCSpeedrun.h"
#include "platform/Platform.h"

namespace pinvale {

/// Opens the daily speedrun.
class dailySpeedrunManager : public Manager {
public:
    static inline Ref<dailySpeedrunManager> instance;

    std::shared_ptr<BackEnd::UGCSpeedrun> dailySpeedrun; ///< Null until it has been looked up.
    int dailySpeedrunVersion = 3;                        ///< The highest that this build plays.

    // From the server settings.
    bool dailySpeedrunAllowed = true;
    int adsNeeded = 0; ///< Only kept: the run needs no ad.

    int recordTime = 0;
    Ref<Object> speedrunCompletedPanel;
    Ref<Button> againButton;
    Ref<Button> speedrunResetButton;
    Ref<Text> crownNameText;

    void playAgain();
    void SubmitScore(int score);

    /// Runs one of the two. When it cannot be told, the level counts as found, so that it is not deleted.
    void levelInSpeedrun(const std::string& levelID, Action onLevelFoundInSpeedrun, Action onLevelNotFoundInSpeedrun);
};

} // namespace pinvale
