#pragma once

#include "play/obstacles/ExtraBall.h"
#include "play/obstacles/Registered.h"
#include "play/obstacles/Standstill.h"

namespace pinvale {

/// A ball that sways on a string until the player pulls it back and throws it; or, without the string, one that simply
/// falls. Its object is named "SpiderColider", and the grandparent is the scaled root at the anchor.
class spiderLauncher : public Registered<spiderLauncher, &Movement2::hangingBalls, ExtraBall> {
public:
    /// Where the ball rests in its parent.
    static constexpr Vec2 restPlace{0.23f, -0.22f};
    /// The string's sprite is this long at a y scale of 1.
    static constexpr float webLength = 1 / 3.35f;

    int ornamentIndex = 0;
    bool noString = false;
    bool spider = false; ///< It keeps its own pictures, whatever skin is selected.

    Ref<Object> web; ///< The string, a child of the root; its child 0 has the sprite.

    // Its three looks, each with a sprite. The last two may have an animator.
    Ref<Object> hangingAnimationObj;
    Ref<Object> lounchingAnimationObj; ///< While it is pulled; alone in a parent that an ornament turns.
    Ref<Object> spiderToBallObj;       ///< In flight.

    void restartSpider(bool fromeEnable);
    /// Grabs it, unless something forbids that now.
    void Down(Vec2 screenPoint);

    void onWake() override;
    void onEnable() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onContactBegin(Ref<Collider> other) override;
    void onContactEnd(Ref<Collider> other) override;

private:
    Object& root() const { return *object()->parent()->parent(); }
    void setMass();
    void hangUp();
    void loosen(bool fromeEnable);
    bool canBeGrabbed() const;
    void Drag();
    void Up();
    void Swing();
    void stretchWeb();

    void showLook(Ref<Object> look);
    void dressStretched();
    void dressLaunched();
    bool wearsSkin() const;

    Vec2 webPosition{0}; ///< The anchor in the world, at the press.
    Vec3 webStartPos{0};
    Vec3 webStartScale{1};
    float swingingDir = -1;
    float totalRot = 0;
    float gravityCounter = 0; ///< Seconds until a loose ball begins to fall.
    HeldMotion heldMotion_;

    bool collisionStay = false; ///< It lies on something that moves.
    std::optional<Vec2> previousPosition;
};

} // namespace pinvale
