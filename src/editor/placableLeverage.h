#pragma once

#include "editor/PivotedPlacable.h"

namespace pinvale {

/// A lever. The larger its screw, the harder it turns.
class placableLeverage : public PivotedPlacable {
public:
    /// 0 to 1, for screw sizes from 0.1 through 0.2 to 0.4.
    float screwValue() const;
    void setScrewValue(float value);

    void restoreValue(float value) override;
    float getValueFloatSlider() const override { return screwValue(); }

protected:
    std::optional<int> ownDigit() const override { return levelcode::unitToDigit(screwValue()); }
    void readOwnDigit(int digit) override;
};

} // namespace pinvale
