#pragma once

#include "economy/SkinInterface.h"

namespace pinvale {

/// A backdrop for the playing field and the start screen.
class background : public SkinInterface {
public:
    /// The camera size that the sizes below are meant for.
    static constexpr float referenceCameraSize = 6.7f;

    Picture backgroundPreview; ///< On its tile and in its panels.
    Picture backgroundSprite;  ///< In the opacity panel.

    Refs<Object> backgroundParts; ///< At least two tiles: the one in view, and the one that a swipe brings in.
    Ref<Object> startMenuBackground;
    float backgroundHeight = 0; ///< Of one tile, in world units.
    float centerPos = 0.3f;
    bool scaleWithCamera = true;

    // For tall, narrow screens; there is no such variant while the height is 0.
    Refs<Object> backgroundPartsMobile;
    Ref<Object> startMenuBackgroundMobile;
    float backgroundHeightMobile = 0;

    Color counterNormalColor;
    Color counterShineColor; ///< At the height of the shine of a solve.
    std::string creatorName;

    float defaultOpacity = 1;
    float opacity = 1; ///< At 1 the dim layers are clear.

    void SelectSkin(bool selectAnyways) override;
    void DeselectSkin() override;
    bool isInUse() const override;

    void LoadOpacity();
    void storeOpacity(float value) const;
    /// Shows the start screen's picture alone, for a season.
    void SetStartScreenScale();
    /// Sizes the parts for a screen of this width over height. Only the first call counts.
    void fitScreen(float aspect);

protected:
    void announceUnlock() override;

private:
    float tileHeight() const;
    void setShown(bool shown);

    bool setUp = false;
};

} // namespace pinvale
