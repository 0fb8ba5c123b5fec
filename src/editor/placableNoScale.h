#pragma once

#include "editor/placableObject.h"

namespace pinvale {

/// Ignores every request to scale.
class placableNoScale : public placableObject {
public:
    void changeScaleX(float, bool) override {}
    void changeScaleY(float, bool) override {}
};

} // namespace pinvale
