#pragma once

#include "backend/SettingsRecords.h"
#include "platform/Platform.h"
#include "platform/services/OnlineTypes.h"

namespace pinvale {

class SkinInterface;

/// The wallet.
class CurrencyManager : public Manager {
public:
    static inline Ref<CurrencyManager> Instance;

    bool inventoryReturned = false;
    int coins = 0;
    int xp = 0;

    /// Pays the item's price and records its ownership. The error says whether the coins were too few. Neither action
    /// runs while another purchase is under way.
    void Purchase(Ref<SkinInterface> item, Action OnPurchaseSuccess, std::function<void(bool)> OnPurchaseError);
    /// Shows or hides the part of the throne that lies in front of the ball.
    void EnableThroneLayer(bool enable);

    // The scene's lives settings, which are also the remote defaults.
    bool livesMode = false;
    int startLives = 5;
    int maxLives = 5;
    float livesRefreshTime = 600; ///< Seconds.
    int adLivesAmount = 3;

    void OnStartPanelEnable();
    /// Also runs while the scene is torn down, when other objects may be gone.
    void OnStartPanelDisable();

    /// `levelID` is empty for a prize that belongs to no level.
    void ClaimPrize(int prize, Ref<Object> coinSpawnTransform, bool collectionAnim, bool bonusPrize, bool startMenu,
                    int xp_amount, const std::string& levelID);
    void ClaimCollectionPrize(int prize, Ref<Object> coinSpawnTransform);
    void SetSpeedrunSecondsText();

    bool inGame = false; ///< An attempt has been started since the last life was taken.

    int GetTotalLives() const;
    bool ConsumeLives(int amount);
    void OpenLivesPanel();

    void GetInventory(online::OnSuccess<online::Inventory> success, online::OnError error);
    void OnGetInventory(const online::Inventory& inventory);

    // Each answers the new balance. `error` runs after every failed attempt: a first attempt is retried once, that
    // of AddCoins only when XP rides along.
    void AddCoins(int amount, online::OnSuccess<int> success, online::OnError error, bool firstTime, int xp_amount);
    void AddXP(int amount, online::OnSuccess<int> success, online::OnError error, bool firstTime);
    void OnCoinsModified(int balance, bool withAnimation);
    void OnXPModified(int balance);

    /// Loads and refills the lives. `serverTime` is the minutes since the previous sign-in.
    void ApplyLivesSettings(float serverTime);

    // From the server settings. For each source of XP: the coins of prize that make a point, and the most points.
    BackEnd::RewardSettings rewardSettings;
    std::array<int, 6> nextRankValue{50, 200, 600, 1500, 4000, 10000};
    int levelsXP = 0;
    int levelsXPMax = 0;
    int lotdXP = 0;
    int lotdXPMax = 0;
    int classicXP = 0;
    int classicXPMax = 0;

    int GetXPFromPrize(int prize) const;
    int GetXPFromPrizeLotd(int prize) const;
    int GetXPFromPrizeClassic(int prize) const;
    void SetRank(int xp, bool adding);
};

} // namespace pinvale
