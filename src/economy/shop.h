#pragma once

#include "platform/Platform.h"

namespace pinvale {

class background;
class BallEffect;
class skin;
class swingingSkin;

/// The catalogue of cosmetic items, and what the player owns and wears.
class shop : public Manager {
public:
    static inline Ref<shop> Instance;

    int gameMode = 0; ///< 0 is the classic mode.
    Ref<swingingSkin> selectedSkinSwingingBall;

    void unlockSkin(const std::string& skinID, bool noPopUp);
    void selectSwingingSkin(const std::string& skinName, bool selectAnyways);
    void PlaceSkin();
    void PlaceEffects();

    Ref<skin> selectedSkin;
    Refs<BallEffect> activeBallEffects;
    Ref<background> selectedBackground;
    Ref<Object> ballLevelsTransform; ///< The ball of the level mode.

    // From the server settings.
    std::vector<std::pair<std::string, int>> skinPrices; ///< Item id and price, in the order of the tiles.
    int glitchGoal = 0;

    void SetShop();
    /// Loads and merges the service's ownership records.
    void LoadPurchaseData();
};

} // namespace pinvale
