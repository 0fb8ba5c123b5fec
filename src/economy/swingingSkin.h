#pragma once

#include "economy/SkinInterface.h"

namespace pinvale {

/// A look of the balls that hang or lie about in a level.
class swingingSkin : public SkinInterface {
public:
    /// The side of each ball picture, in radii of the ball: there is room for legs, caps and tassels.
    static constexpr float pictureSide = 3;
    /// The width of the string's picture, in the same unit. It stands upright and can be stretched to any length.
    static constexpr float stringWidth = 0.5f;

    Picture idleSprite;
    Picture strechedSprite;
    Picture launchedSprite;
    Picture webSprite; ///< The string.

    void SelectSkin(bool selectAnyways) override;
    void DeselectSkin() override { showTileDeselected(); }
    bool isInUse() const override;
};

} // namespace pinvale
