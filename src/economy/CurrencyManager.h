#pragma once

#include <deque>

#include "backend/SettingsRecords.h"
#include "economy/AnimatedCoin.h"
#include "economy/PrizeGrant.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale {

class SkinInterface;
class Star;
struct userLevel;

/// The wallet. It mirrors the five currencies that the service keeps, pays prizes, sells for coins, and runs the lives
/// and the ladder of ranks. A balance that the service answers always replaces the one on the device.
class CurrencyManager : public Manager {
public:
    static inline Ref<CurrencyManager> Instance;

    // Balances (CurrencyManager.cpp)

    int coins = 0;
    int xp = 0;
    int creatorPoints = 0;
    int streakFreezes = 0;
    float speedrunSeconds = 0;
    bool inventoryReturned = false; ///< Until then, the balances are those that the last run stored.

    Ref<Text> coinsTextGame; ///< The counter that stands over every screen.
    Ref<Text> coinsText;     ///< The start menu's daily wheel covers that one, and has its own.
    Ref<Text> shopCoinsText; ///< So has the coin shop.
    Ref<Text> CreatorPointsText;
    Refs<Text> streakFreezeTexts, speedrunSecondsTexts; ///< Any screen may add its own.
    Color positiveTextColor;

    /// Takes the balances, and publishes what other players may see of them.
    void OnGetInventory(const online::Inventory& inventory);
    /// `withAnimation` leaves the counter to the coins on their way, if there are any.
    void OnCoinsModified(int balance, bool withAnimation);
    void OnXPModified(int balance) { xp = balance; }
    void OnStreakFreezeModified(int balance);
    void OnSpeedrunSecondsModified(int balance);
    void SetSpeedrunSecondsText();
    /// Lasts until the service next answers a balance.
    void AddLocalCoins(int amount, bool withAnimation);

    // Requests (CurrencyManager_grants.cpp). Each answers the new balance, and runs `error` after every failed attempt.

    using OnBalance = online::OnSuccess<int>;

    void GetInventory(online::OnSuccess<online::Inventory> success, online::OnError error);

    // A `firstTime` is retried once, that of AddCoins only when XP rides along. The caller stores the balance.
    void AddCoins(int amount, OnBalance success, online::OnError error, bool firstTime, int xp_amount);
    void AddXP(int amount, OnBalance success, online::OnError error, bool firstTime);
    void AddStreakFreeze(int amount, OnBalance success, online::OnError error, bool firstTime);
    void AddSpeedrunSeconds(int amount, OnBalance success, online::OnError error, bool firstTime);

    // These are never retried. The first two store the balance.
    void SubtractCoins(int amount, OnBalance success, online::OnError error);
    void SubtractXP(int amount, OnBalance success, online::OnError error);
    void SubtractStreakFreeze(int amount, OnBalance success, online::OnError error);
    void SubtractSpeedrunSeconds(int amount, OnBalance success, online::OnError error);

    // Prizes (CurrencyManager_prizes.cpp). The coins start where `coinSpawnTransform` is seen.

    /// Credits the prize at once, and has the service pay it with its XP. `collectionAnim` is for a level just solved,
    /// whose prize tag turns into the solved badge; `bonusPrize` also feeds the collection's bonus bar; `startMenu` is
    /// for the daily wheel. `levelID` is empty for a prize that belongs to no level.
    void ClaimPrize(int prize, Ref<Object> coinSpawnTransform, bool collectionAnim, bool bonusPrize, bool startMenu,
                    int xp_amount, const std::string& levelID);
    /// Records the current collection as complete. Its bonus is credited only once the service has paid it.
    void ClaimCollectionPrize(int prize, Ref<Object> coinSpawnTransform);
    /// Keeps a prize that the player has not yet taken or staked. Should the game close before it is released, the
    /// next run pays it, once, as soon as the balances have arrived.
    void HoldPrize(const PrizeGrant& prize);
    /// The player has taken the prize, or played for it.
    void ReleaseHeldPrize();

    bool lotdPrize = false; ///< Set it just before claiming the level of the day's prize.

    Template coinPrefab;
    Ref<Object> flightLayer;            ///< The screen canvas on which coins and stars fly.
    Ref<Object> coinTransform;          ///< The icon beside `coinsTextGame`.
    Ref<Object> startMenuCoinTransform; ///< The icon beside `coinsText`.

    // The bonus bar, and what fades away under it
    static constexpr float bonusIconScale = 0.7f;
    Ref<Group> bonusCanvas;
    Ref<Object> bonusCoinTransform;
    Ref<Text> bonusCoinsText, bonusPopupCollectionNameText;
    Ref<Image> bonusCoinsFill;
    Ref<Group> homeButtonImage; ///< On the collection screen's home button.
    Ref<Group> livesGroup;
    float fadeTime = 0.5f;

    // Purchases and coins for ads (CurrencyManager_purchases.cpp). A purchase is ignored while another is under way.

    BackEnd::RewardSettings rewardSettings;

    /// Pays the item's price and records its ownership. The error says whether the coins were too few.
    void Purchase(Ref<SkinInterface> item, Action OnPurchaseSuccess, std::function<void(bool)> OnPurchaseError);
    void PurchaseStreakFreeze(int amount, int price);
    /// Does nothing while an ad pays no coins.
    void OpenCoinShopPanel(bool closeAfterWatched);
    void WatchAdForCoins();

    Ref<Object> coinsShopPanel;
    Refs<Button> coinButtons;
    Ref<Button> closeCoinsShopButton, watchForCoinsButton;
    Ref<Text> watchForCoinsTextLong, watchForCoinsTextShort, watchCountText;
    Color coinsButtonActiveColor, coinsButtonInactiveColor;

    // Lives (CurrencyManager_lives.cpp). The first five are also the defaults of the remote settings.

    bool livesMode = false;
    int startLives = 5;
    int maxLives = 5;
    float livesRefreshTime = 300; ///< Seconds for one life to come back.
    int adLivesAmount = 3;
    bool inGame = false; ///< An attempt has been started since the last life was taken.

    Ref<Object> livesObject, livesPanel;
    Ref<Text> livesText, timerText;                 ///< On the display.
    Ref<Text> livesText2, timerText2, adButtonText; ///< On the panel.
    Ref<Button> livesAdButton, closeLivesPanelButton;

    /// Loads and refills the lives. `serverTime` is the minutes since the previous sign-in; 0 when that is unknown.
    void ApplyLivesSettings(float serverTime);
    void AddLives(int amount);
    /// These have no cap, and are spent last.
    void AddAdditionalLives(int amount);
    /// False when nothing was taken.
    bool ConsumeLives(int amount);
    int GetTotalLives() const { return lives + additionalLives; }
    /// "1:01" for anything above 60 seconds and up to 61.
    static std::string GetLivesTimerText(float timer);
    void OpenLivesPanel();

    // Ranks (CurrencyManager_ranks.cpp): 0 is unranked, then iron to diamond.

    static constexpr int rankCount = 7;
    template <class T>
    using PerRank = std::array<T, rankCount>;

    std::array<int, rankCount - 1> nextRankValue{}; ///< The XP that leaves each rank.
    PerRank<std::string> rankLeaderboardIDs;
    int currentRank = 0; ///< The one on show, which follows the XP as the stars arrive.

    // For each source of XP: the coins of prize that make a point, and the most points.
    int levelsXP = 0, levelsXPMax = 0;
    int lotdXP = 0, lotdXPMax = 0;
    int classicXP = 0, classicXPMax = 0;

    int GetXPFromPrize(int prize) const;
    int GetXPFromPrizeLotd(int prize) const;
    int GetXPFromPrizeClassic(int prize) const;
    int rankOf(int points) const;
    int GetCurrentRank() const { return rankOf(xp); }
    const std::string& GetCurrentRankID() const { return rankLeaderboardIDs[GetCurrentRank()]; }
    const std::string& GetPreviousRankID() const { return rankLeaderboardIDs[std::max(GetCurrentRank() - 1, 0)]; }

    /// Fills the bar. With `adding`, a rise starts the throne's animation; without, the rank is shown at once.
    void SetRank(int xp, bool adding);
    /// Shows or hides the part of the throne that lies in front of the ball.
    void EnableThroneLayer(bool enable) { throneLayers[currentRank]->setActive(enable); }
    void UnlockBackgrounds() const;

    /// Sends stars to the bar for the XP won since it was last seen.
    void OnStartPanelEnable();
    /// Also runs while the scene is torn down, when other objects may be gone.
    void OnStartPanelDisable();
    /// For each star that arrives.
    void ChangeSlider();
    void EndThroneAnimation();

    /// A throne and its front layer are drawn around a ball of radius 1 at their origin.
    PerRank<Ref<Object>> thrones, throneLayers, thronesHalloween, throneLayersHalloween;
    PerRank<Ref<Object>> rankNames, rankLeaderboardTitles;
    PerRank<Picture> leaderboardSprites;
    Refs<Image> leaderboardFrames; ///< They take the rank's sprite.
    Ref<Button> ranksButton;
    Ref<Object> worldCanvas; ///< All that the start screen shows of the rank.
    Ref<Image> xpProgressBar;
    Ref<Text> xpText, xpGoalText;

    Ref<Animator> throneAnimator;
    Ref<Sprite> spotlightRenderer;
    Ref<Object> dust;
    bool onAccountPage = false; ///< A profile is open.

    static constexpr float starEndScale = 40; ///< At rest.
    Template starPrefab;
    Ref<Object> starSpawnTransform, starEndTransform;
    Refs<Star> activeStars;
    float starAnimTime = 0.15f; ///< Seconds between two stars.
    Ref<Object> starsPanel;
    Ref<Button> openStarsPanelButton, closeStarsPanelButton;

    void onStart() override;
    void onFrame() override;

private:
    std::optional<PrizeGrant> heldByLastRun_; ///< Paid with the first balances of this run.

    void showCoins(bool withAnimation);
    void setCreatorPoints(int balance);
    void publishStanding();

    void prepareBonusBar();
    void notePrizeHeldByLastRun();
    void payPrizeHeldByLastRun();
    void grantPrize(int prize, int xp_amount, const std::string& levelID);
    void queueCounterCoins(Vec2 from, Action onLanding);
    void queueBonusCoins(Vec2 from, int prize);
    void startCoinStorm();
    void launchCoin();
    bool coinsUnderWay() const { return coinsInFlight_ > 0 || !animatedCoins.empty(); }
    Ref<Object> counterIcon() const { return startMenu ? startMenuCoinTransform : coinTransform; }
    void ChangeCoinText(float addition);
    void ChangeCoinTextBonus(float addition);
    void showBonus(int amount);
    void fadeInBonusBar();
    void setBonusBarAlpha(float alpha);
    void turnSolvedBadge();
    void animatePrizes();

    void bindCoinShop();
    bool affords(const char* section, const std::string& itemID, int price) const;
    void rewardCoinsAd();
    void showWatchCount();

    void bindLivesPanel();
    void closeLivesPanel();
    void grantStartLives();
    void refillLives(const std::string& stamp, float serverTime);
    void showLives();
    void showLivesTimer();
    void countDownToNextLife();

    void setUpRanks();
    void showRank();
    void startThroneAnimation();
    void stopThroneAnimation();
    void reportXp();
    void launchStar();
    void animateRanks();

    std::deque<AnimatedCoin> animatedCoins;
    int coinsInFlight_ = 0;
    float coinAnimTimer = 0;
    float mainScreenCoins = 0;    ///< What the counter shows while coins land.
    bool startMenu = false;       ///< Of the latest prize.
    bool collectionBonus = false; ///< One is being paid; meanwhile the coins of other prizes leave the counter alone.
    std::shared_ptr<const userLevel> animatingLevel; ///< A copy, as the slots change roles.
    float disableCoinTimer = 0;

    float bonusCoins = 0, maxBonusCoins = 0;
    float bonusFadeInTimer = 0, bonusFadeOutTimer = 0;
    Ref<Text> levelFadingText, levelFadingCreditsText;

    bool purchasing = false;
    int watchCount = 0; ///< Coin ads left today.
    bool closeAfterWatched = false;

    int lives = 0, additionalLives = 0;
    float livesTimer = 0;
    TimePoint livesUpdatedTime = TimePoint::min(); ///< The stored stamp never goes back behind this.

    float xpTimer = 0;
    int xpStart = 0;   ///< What the bar showed before the stars.
    int starCount = 0; ///< Launched.
    int starIndex = 0; ///< Arrived.
    float starAnimTimer = 0;
    float throneAnimation = 0;
    Vec3 throneStartPosition{0};
};

} // namespace pinvale
