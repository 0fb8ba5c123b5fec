#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The speeds of sliding and spinning walls are given for this many seconds.
inline constexpr float tuningTick = 0.017f;

/// The feed holds play still, as while the player swipes.
bool isPlayFrozen();

/// True when `levelRoot`, the root of a miniature, has been scrolled off the screen. An empty one never is.
bool isOutOfView(Ref<Object> levelRoot);

/// Takes a body's motion away while play is frozen, and gives it back afterwards.
class HeldMotion {
public:
    /// Call it every frame.
    void update(Body& body);
    /// The body will stay at rest when the freeze ends.
    void forget();

private:
    bool freeze = false;
    Vec2 storedVelocity{0};
    float storedAngularVelocity = 0;
    float storedGravityScale = 0;
};

/// No velocity, no spin and no gravity.
void bringToRest(Body& body);

} // namespace pinvale
