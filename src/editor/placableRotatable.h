#pragma once

#include "editor/PivotedPlacable.h"

namespace pinvale {

/// A wall that the player turns by hand, within a range.
class placableRotatable : public PivotedPlacable {
public:
    /// Holds the range indicator; as a child of the screw it is not stretched with the wall. It gets the scale 0.1 ×
    /// the wall's x scale, and is turned so that a clockwise fill from 45 degrees is centred on the wall's x axis.
    Ref<Object> canvasTransform;
    Ref<Image> rotatableArea; ///< Its fill is the range: the share of a whole turn.

    void setRange(float range);

    void setValueFloatSlider(float value) override { setRange(onSliderStep(value, levelcode::radix - 1)); }
    void restoreValue(float value) override { setRange(value); }
    float getValueFloatSlider() const override { return rotatableArea->fillAmount; }

    void changeScaleX(float scaleChange, bool fromMovement) override;

protected:
    std::optional<int> ownDigit() const override { return levelcode::unitToDigit(rotatableArea->fillAmount); }
    void readOwnDigit(int digit) override { setRange(levelcode::unitFromDigit(digit)); }
};

} // namespace pinvale
