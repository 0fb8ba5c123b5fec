#pragma once

#include "editor/FixedSizeChild.h"
#include "editor/placableObject.h"

namespace pinvale {

/// A stop spot. Its scale sets how far the ball can be pulled from it.
class placableBallStop : public placableObject {
public:
    Ref<Object> mark; ///< A child that keeps its size; in play it carries the `ballStop`.

    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float, bool) override {}
    void remeberScale() override;

private:
    FixedSizeChild markSize_;
};

} // namespace pinvale
