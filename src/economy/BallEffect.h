#pragma once

#include "economy/skin.h"

namespace pinvale {

/// An ornament that is worn on top of the ball skin. Any number can be equipped at once.
class BallEffect : public skin {
public:
    /// Equips or unequips it, owned or not.
    void SelectSkin(bool selectAnyways) override;
    void DeselectSkin() override {}
    bool isInUse() const override;

    void ActivateEffect();
    void DeactivateEffect();
    /// The preference that is 1 while it is equipped.
    std::string equippedKey() const { return itemID + "equiped"; }

    void onFrame() override {}
};

} // namespace pinvale
