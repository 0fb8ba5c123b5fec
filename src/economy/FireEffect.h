#pragma once

#include "economy/BallEffect.h"
#include "economy/fireBall.h"

namespace pinvale {

/// Sets any ball on fire, and strikes sparks at its bounces.
class FireEffect : public BallEffect {
public:
    Ref<fireBall> fireBall1;
    Ref<fireBall> fireBall2;

    void OnBallCollision(Vec2 previousVelocity) override {
        fireBall1->OnCollision();
        fireBall2->OnCollision();
        throwSpark(previousVelocity);
    }
    void onFrame() override { SkinUpdate(); }
};

} // namespace pinvale
