#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// How a wall looks while a ball can pass through it, and how fast it gets there.
struct Fade {
    float faintAlpha = 60 / 255.0f;
    float alphaReduce = 0.08f; ///< In one frame.

    float alphaFor(const Collider& collider) const {
        return collider.isEnabled() && !collider.isTrigger() ? 1 : faintAlpha;
    }
    /// Takes `sprite` one frame closer to the look of `collider`.
    void advance(Sprite& sprite, const Collider& collider) const {
        sprite.setAlpha(moveTowards(sprite.color.a, alphaFor(collider), alphaReduce));
    }
};

/// A wall that comes and goes. Its object's sprite follows whether its collider is solid.
class FadingWall : public Component {
public:
    Fade fade;

    void onFrame() override;

protected:
    Collider& collider() const { return *get<Collider>(); }

    /// Ends a reset: shows the collider's state at once, and lets the last attempt's contacts die away.
    void settle();
    bool isSettled() const { return activationTimer <= 0; }

private:
    float activationTimer = 0;
};

/// Tells the placable on `obstacle`'s object, if there is one, so that no link line leads to what is gone.
void setDestroyedInPlay(const Component& obstacle, bool destroyed);

} // namespace pinvale
