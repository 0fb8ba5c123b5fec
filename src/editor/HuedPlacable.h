#pragma once

#include "editor/placableObject.h"

namespace pinvale {

/// A kind whose colour shows which others it belongs with: keys, doors and portals.
class HuedPlacable : public placableObject {
public:
    float hue = 0;            ///< 0 to 1.
    Refs<Sprite> huedSprites; ///< They take the hue at full saturation and keep their alpha.

    void setHue(float value);

    /// Colours its partner too.
    void restoreValue(float value) override;
    float getValueFloatSlider() const override { return hue; }

protected:
    std::optional<int> ownDigit() const override { return levelcode::unitToDigit(hue); }
    void readOwnDigit(int digit) override { setHue(levelcode::unitFromDigit(digit)); }
};

} // namespace pinvale
