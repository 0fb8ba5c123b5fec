#pragma once

#include "backend/UGCLevel.h"
#include "competitions/BoardLists.h"

namespace pinvale {

/// The level of the day and its streak. The streak is a statistic with one version for each period: a solve writes the
/// previous period's value plus one, and a freeze writes it unchanged.
class levelOfTheDayManager : public Manager {
public:
    static inline Ref<levelOfTheDayManager> Instance;

    // From the server settings.
    bool levelOfTheDayAllowed = true;
    int durationInHoursLotd = 24;
    float checkForNewTime = 60; ///< Seconds between checks for a newer level.

    void onStart() override;
    void onFrame() override;

    // Playing (levelOfTheDayManager.cpp)

    int levelOfTheDayVersion = 3; ///< The highest that this build plays.
    int myStreaks = 0;            ///< As last read: this period's if it is recorded, else the one that a solve extends.

    Ref<Button> levelOfTheDayButton; ///< On the start screen.
    BusyLook playButtonBusy;
    Ref<Object> newOneAvailablePanel;
    Ref<Button> playNewOneBtn, keepPlayingBtn, closeNewAvailablePanelBtn;
    Ref<Object> lotdCoinObject, lotdSolvedObject; ///< The badges of the play panel; one of them shows.
    Ref<Text> lotdPrizeText, lotdBonusText;

    void tryToPlayLevelOfTheDay();
    /// Switches to the newer level that has been found.
    void playNewOne();
    /// Sets the badges for a level that is being started.
    void showPrize(const BackEnd::UGCLevel& level) const;
    void reportLevelSolved();

    /// One per cent of the prize for each day of the streak, rounded up to five coins.
    static int streakBonus(int prize, int streak);

    // The streaks panel and the freeze (levelOfTheDayManager_streaks.cpp)

    Ref<Button> openStrikesPanelButton, closeStrikePanelButton;
    BusyLook strikesButtonBusy;
    Ref<Object> strikesPanel, strikesContent, strikesMenuLoadingAnimation, strikeSection, discordObject;
    Ref<Text> strikesText, endsInTimeTextStrikes;
    Ref<Image> strikesSlider;
    Ref<Button> playNewOneSolvedBtn, keepPlayingSolvedBtn;
    Template scoreFieldPrefab;

    Ref<Button> freezeStreakButton;
    Ref<Object> streakFreezePanel;
    Ref<Text> streakFreezePriceText;
    Ref<Button> streakFreezePurchaseBtn, closeFreezePanelButton;

    static constexpr int fullBarStreak = 30;

    void tryOpeningStrikesPanel();
    /// Carries the streak over this period, giving up the level's prize. Offers a freeze to a player who has none.
    void FreezeStreak();
    void OpenStreakFreezeShop();
    void CloseStreakFreezeShop() { streakFreezePanel->hide(); }
    void buyStreakFreeze() const;

    /// The ten longest streaks that are alive. A player who has solved in the current period is listed only for that.
    static std::vector<online::BoardRow> mergeStreaks(std::vector<online::BoardRow> current,
                                                      const std::vector<online::BoardRow>& previous);

private:
    using Level = std::shared_ptr<BackEnd::UGCLevel>;

    struct Streak {
        int length = 0;
        bool recorded = false;    ///< In the current period; otherwise `length` is the previous period's.
        std::uint32_t period = 0; ///< The current one.
    };

    void wireButtons();
    /// Closes `panel` for a new try of the level, if it is in play.
    void keepPlaying(const Ref<Object>& panel) const;
    static void fetchLevel(online::OnSuccess<Level> onFound, Action onNotFound = {});
    void playLevelOfTheDay();
    void begin(const Level& level, Action then);
    bool isPlayable(const BackEnd::UGCLevel& level) const;
    void checkForNewLevel();
    bool offerNewLevel();
    void extendStreak();
    void RequestLeaderboardAfterTime();
    void payPrize();
    bool isPrizeTaken() const;
    void takePrize(int collected);

    static void readStreak(online::OnSuccess<Streak> onStreak, online::OnError onError);
    void SubmitScore(int playerScore, std::uint32_t version, Action successAction, online::OnError failureAction);
    void RequestMyStrikes(Action onFinishAction);
    void reloadStreakAndBoard();
    void openStrikesPanel(bool fromGame);
    void clearStrikesUI() const;
    void setStrikesSection() const;
    void RequestStrikesLeaderboard();
    void DisplayStrikesLeaderboard(const std::vector<online::BoardRow>& rows) const;
    void setEndsInTimeStrikes(const BackEnd::UGCLevel& level);
    void setEndsInTimeTextStrikes() const;

    Level levelOfTheDay;           ///< The last one fetched; null before the first.
    std::string levelOfTheDayID;   ///< The one that the player started.
    bool alreadyPublished = false; ///< Since that start, the period is known to be recorded.
    bool onOldLevel = false;       ///< A newer level than the one in play has been found.
    bool freezing_ = false;
    float checkForNewTimer = 0;
    float endsInTimeLotd = 0;
    std::optional<int> freezePrice_; ///< Fixed when it is first shown.
};

} // namespace pinvale
