#pragma once

#include "editor/placableObject.h"

namespace pinvale {

/// The editor's ball holder. It is no object of the level code.
class placableBall : public placableObject {
public:
    void changeScaleX(float scaleChange, bool fromMovement) override;
    void changeScaleY(float, bool) override {}
};

} // namespace pinvale
