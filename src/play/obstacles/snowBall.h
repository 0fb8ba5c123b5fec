#pragma once

#include "play/obstacles/ExtraBall.h"

namespace pinvale {

/// A ball that is thrown like the player's own. It starts to fall at its first hit and is gone at its second.
class snowBall : public ExtraBall {
public:
    Refs<Object> Balls; ///< The aiming dots.

    void Reset();

    /// It stays listed while hidden, so that a restart brings it back.
    void onEnable() override;
    void onWake() override { restAngle_ = object()->localAngle(); }
    void onStart() override { Reset(); }
    void onFrame() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onContactBegin(Ref<Collider> other) override;

private:
    /// In the world.
    Vec2 startPosition() const { return object()->parent()->transform().point(*restPlace_); }
    void goToRestPlace();

    float restAngle_ = 0;
    std::optional<Vec2> restPlace_; ///< Taken at the press. It is local, so it holds when the level slides away.
};

} // namespace pinvale
