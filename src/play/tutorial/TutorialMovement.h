#pragma once

#include "platform/Platform.h"

namespace pinvale {

class LouncherScript;

/// The tutorial's room: its counter and barrier, and the demonstration, in which an animated finger takes the shot.
class TutorialMovement : public Component {
public:
    /// The entries of `Insturction`.
    enum Note { TooManyBounces, TryAgain, LetGo, PullFurther, PullTheBall, BarrierIsClosed };

    Ref<Object> Finger; ///< Has the animator that drives the demonstration; its first child is the picture.
    Ref<Object> Ball;
    Refs<Object> Balls; ///< The aiming dots.
    Ref<Trail> trail_;
    Ref<Object> RedWall;
    Ref<Object> Laser; ///< The barrier's visible part.
    Ref<Sprite> CounterSprite;
    std::vector<Picture> NumberImg; ///< By the bounces still to make.
    Ref<Collider> Louncher;         ///< Takes the player's press.
    Ref<LouncherScript> LC;
    Refs<Object> Insturction;

    int RequestedBounces = 0;
    float Speed = 0; ///< Of the demonstration: force for each unit pulled.

    bool anim = true; ///< The demonstration runs, and the player only watches.
    int BounceCount = 0;

    // Set by the finger's animation
    bool IsAnimating = true; ///< The finger still pulls.
    bool RestartBool = false;

    /// Starts the demonstration anew.
    void Restart();
    void RestartPlayer();
    void SwitchToPlayer();
    void Bounce();
    /// Sends the ball off from rest.
    void launch(Vec2 pull, float speed);
    /// Shows the dots between the ball and its start.
    void placeDots();

    void onWake() override;
    void onFrame() override;

private:
    void demonstrate();
    void AdSpeed();
    void resetRoom();
    void showFinger(bool shown);
    void showCounter();
    void OpenTheWall();
    void shrinkLaser();

    Vec3 StartPosition{0};
    Vec3 StartLaserPoition{0};
    Vec3 StartLaserScale{1};
    bool Lounch = false; ///< The demonstration has shot in this round.
    bool ReadyOpen = false;
    float TextTimer = 0; ///< Seconds left for the note of a bounce too many.
};

} // namespace pinvale
