/*
 * Scales a ball on both axes from the x change alone, so it stays round, and keeps its ornament as
 * the one digit that writeCode stores and readCode hands back.
 */
#pragma once

#include "editor/placableObject.h"

namespace pinvale {

/// A loose ball that the player can throw.
class placablePhysicsBall : public placableObject {
public:
    int ornamentIndex = 0;

    void setOrnament(int index) override { readOwnDigit(index); }

    void changeScaleX(float scaleChange, bool) override {
        object()->setLocalScale(Vec2(takeChangeX(scaleChange) * startScaleX));
    }
    void changeScaleY(float, bool) override {}

protected:
    std::optional<int> ownDigit() const override { return ornamentIndex; }
    void readOwnDigit(int digit) override { ornamentIndex = digit; }
};

} // namespace pinvale
