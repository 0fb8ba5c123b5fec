#pragma once

#include "competitions/SpeedrunStarter.h"

namespace pinvale {

/// Starts the daily speedrun, and sends its time.
class dailySpeedrunManager : public SpeedrunStarter {
public:
    static inline Ref<dailySpeedrunManager> instance;

    std::shared_ptr<BackEnd::UGCSpeedrun> dailySpeedrun; ///< Null until it has been looked up.
    std::string dailySpeedrunID;                         ///< Of the item whose levels are loaded, if any.
    int dailySpeedrunVersion = 3;                        ///< The highest that this build plays.

    // From the server settings.
    bool dailySpeedrunAllowed = true;
    int adsNeeded = 0; ///< Only kept: the run needs no ad.

    void onStart() override;

    Ref<Button> startDailySpeedrunButton; ///< On the daily card of the speedrun grid.
    BusyLook startButtonBusy;
    Ref<Object> speedrunCompletedPanel;
    Ref<Button> againButton; ///< The play controller binds it as a run starts.
    Ref<Button> speedrunResetButton;
    Ref<Text> crownNameText; ///< Names the holder of the record being chased.

    /// Also schedules tomorrow's reminder.
    void onStartButton();
    void tryToStartDailySpeedrun();
    void playAgain() { startDailySpeedrunCheckAds(); }
    /// Starts the daily, published or picked run in play from its first level.
    void ResetSpeedrun();

    /// Sends nothing unless every level was played and the item is still the daily one.
    void SubmitScore(int score);

    /// Runs one of the two. When it cannot be told, the level counts as found, so that it is not deleted.
    void levelInSpeedrun(const std::string& levelID, Action onLevelFoundInSpeedrun, Action onLevelNotFoundInSpeedrun);

private:
    void startDailySpeedrunCheckAds();
    void load(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun);
    void onSpeedrunLevelsSet();

    int levelCount = 0;
};

} // namespace pinvale
