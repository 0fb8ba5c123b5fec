#pragma once

#include "editor/HuedPlacable.h"

namespace pinvale {

/// The key of a laser door.
class placableKey : public HuedPlacable {
public:
    void changeScaleX(float scaleChange, bool) override {
        object()->setLocalScale(Vec2(takeChangeX(scaleChange) * startScaleX));
    }
    void changeScaleY(float, bool) override {}
};

} // namespace pinvale
