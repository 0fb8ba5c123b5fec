#pragma once

#include "editor/placableObject.h"

namespace pinvale {

/// Scales alike on both axes, by its x factor.
class placableOneDimensionObject : public placableObject {
public:
    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float, bool) override {}
};

} // namespace pinvale
