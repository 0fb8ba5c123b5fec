#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The wallet.
class CurrencyManager : public Manager {
public:
    static inline Ref<CurrencyManager> Instance;

    bool inventoryReturned = false;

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
    void SetSpeedrunSecondsText();

    bool inGame = false; ///< An attempt has been started since the last life was taken.

    int GetTotalLives() const;
    bool ConsumeLives(int amount);
    void OpenLivesPanel();
};

} // namespace pinvale
