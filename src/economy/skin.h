#pragma once

#include "economy/SkinInterface.h"

namespace pinvale {

/// A ball skin. Its object rides on the ball, in units of the ball's radius. Play calls the hooks on the selected skin
/// and on every equipped effect.
class skin : public SkinInterface {
public:
    Ref<Object> skinObject; ///< What is seen: the first child. Play shows and hides it.
    Ref<Animator> ballAnimator;
    Ref<Sprite> spriteRenderer;
    std::optional<Picture> startSprite; ///< Put back in `spriteRenderer` at each reset.
    Color startColor;                   ///< Of the ball's trail.
    Color endColor;

    bool faceTheDirection = false;
    float additionalRotation = 0; ///< Degrees, added to the facing.
    bool changeSpeedWithVelocity = false;
    Vec3 rotationSpeed{0}; ///< Degrees a frame.
    bool rotateOnStart = false;
    bool rotateOnRelease = false;

    // When the animator runs
    bool animateOnStart = false;
    bool animateOnMouseDown = false;
    bool animateOnMouseUp = false;
    bool animateOnFail = false;

    // Away from play
    Ref<Object> fakeBall;       ///< Stands in for the ball on a neighbouring level of a feed.
    Ref<Object> mainScreenBall; ///< Under shop::throneBall.
    bool disableFace = false;
    bool notSitting = false; ///< It hovers, so the throne's front layer is hidden.
    Vec3 hatPos{0, 0, -0.2f};

    Event<> onResetActions;
    Event<> onReleaseActions;

    void SelectSkin(bool selectAnyways) override;
    void DeselectSkin() override;
    bool isInUse() const override;
    void closeUnlockPanel();

    /// Takes the body of the ball that it has just been put on.
    void setParent();

    void Reset();
    void OnFail();
    void OnBallDown();
    void OnBallDrag();
    void OnBallUp();
    virtual void OnBallCollision(Vec2 previousVelocity);

    void FaceInDirection(Vec2 direction);
    void SkinUpdate();

    void onFrame() override { SkinUpdate(); }

protected:
    void announceUnlock() override;
    /// Takes the skin off the ball and off the throne.
    void park();
    /// Does nothing while the last spark is fresh.
    void throwSpark(Vec2 velocity);

private:
    void runAnimator(bool wanted);

    Ref<Body> ballRB;
    bool released = false;
    int rotation = 0; ///< Multiplies the spin: 0 once a try has failed.
    float sparkCooldown = 0;
};

} // namespace pinvale
