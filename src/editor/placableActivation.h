#pragma once

#include "editor/FixedSizeChild.h"
#include "editor/placableObject.h"

namespace pinvale {

/// A wall piece that a held button switches on or off.
class placableActivation : public placableObject {
public:
    Ref<Object> mark; ///< A child that keeps its size.

    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float scaleChange, bool fromMovement) override;
    void remeberScale() override;

private:
    FixedSizeChild markSize_;
};

} // namespace pinvale
