#pragma once

#include "editor/FixedSizeChild.h"
#include "editor/placableObject.h"

namespace pinvale {

/// A plank that turns on a screw, which keeps its size while the plank is scaled.
class PivotedPlacable : public placableObject {
public:
    Ref<Object> screw; ///< The root's child 0.

    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float scaleChange, bool fromMovement) override;
    void remeberScale() override;

private:
    FixedSizeChild screwSize_;
};

} // namespace pinvale
