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
};

} // namespace pinvale
