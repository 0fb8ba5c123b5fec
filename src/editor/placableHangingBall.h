#pragma once

#include "editor/placableObject.h"

namespace pinvale {

class spiderLauncher;
class swingingBallSkin;

/// A ball on a string, which the player can pull and throw.
class placableHangingBall : public placableObject {
public:
    int ornamentIndex = 0;
    Ref<class spiderLauncher> spiderLauncher; ///< These two wear the ornament; either may be absent.
    Ref<class swingingBallSkin> swingingBallSkin;

    void setOrnament(int index) override { readOwnDigit(index); }

    void changeScaleX(float scaleChange, bool) override {
        object()->setLocalScale(Vec2(takeChangeX(scaleChange) * startScaleX));
    }
    void changeScaleY(float, bool) override {}

protected:
    std::optional<int> ownDigit() const override { return ornamentIndex; }
    void readOwnDigit(int digit) override;
};

} // namespace pinvale
