#pragma once

#include "platform/Platform.h"

namespace pinvale {

class GameModeChanger;
class Mode2LevelMenager;
class Movement2;

/// The sling: the player presses on the ball, pulls it back and lets go. The ball is a child of this object, which has
/// the circle collider that takes the press.
class BallLouncher : public Component {
public:
    static constexpr float ballScale = 0.2f;
    static constexpr float maxSpeed = 13;

    /// False while a panel of another part of the game owns the input.
    static inline bool gameFocus = true;
    static inline Refs<BallLouncher> instances;

    // Parts

    Ref<Object> Ball;
    Ref<Body> rbBall;
    Ref<Collider> coll; ///< The ball's; on only in flight.
    Ref<Trail> trail_;
    Refs<Object> Balls; ///< The aiming dots.
    Ref<Object> Finger;
    Ref<Object> leftB; ///< The lower left and upper right corner of the box that the pulled ball stays in.
    Ref<Object> rightB;
    Ref<Object> ToSlowPanel;
    Ref<Text> ToSlowText;
    Ref<Object> normalBallSkin;
    Ref<Object> spiderSkins;

    /// The level mode's launcher has both; the classic mode's has neither.
    Ref<Movement2> movement2;
    Ref<Mode2LevelMenager> Level2Sc;

    Refs<Button> resetButtons; ///< Switched off while the player aims.

    /// Panels that block a press while shown. Any may be empty.
    Ref<Object> StartPanel;
    Ref<Object> LevelPanel;
    Ref<Object> disclaimerPanel1;
    Ref<Object> disclaimerPanel2;
    Ref<Object> hintPanel; ///< Blocks while scaled up.

    // Tuning

    float Speed = 500;        ///< Force for each unit pulled.
    float MinDistance = 0.1f; ///< A pull launches when it is longer than this on either axis.
    float Tolerance = 1;      ///< The longest pull. A stop spot sets its own.
    Vec2 boxHalfSize{0};      ///< Of the box at a zoom of 1; see fitBox.
    Vec2 trailWidths{0};      ///< At its start and its end, for the ball at full size.

    // State

    bool WaitingToMove = false;
    bool WaitingToRelease = false;
    bool Released = false;
    Vec3 StartPosition{0}; ///< What the ball is pulled from: its holder or a stop spot.

    bool isNotTouching = true; ///< The pulled ball lies on no obstacle.
    /// The frame walls that the pulled ball lies on, and the one it met last. They are no bounces.
    Refs<Collider> wallsStartCollisions;
    Ref<Collider> collWall;
    bool ballCollision = false; ///< The ball has hit something that may rightly slow it.

    // Placing

    /// Takes the ball's present place as its start.
    void StartLouncher();
    /// Puts the ball back in its holder.
    void ResetPositions();
    /// Puts the ball on a stop spot at a point of the world.
    void ResetPositions(Vec2 spot);
    void ResetJustPositions(Vec2 spot);
    /// Takes the launcher's present place as its home, with the ball in it.
    void NextPositions();
    void fitBox(float zoom);
    void forgetStartWalls();
    void DisableBalls();
    void setSkins();

    // Shooting. Points are on the screen.

    void Down(Vec2 screenPoint);
    /// With `AI` the ball follows the point itself, for the classic mode's solver.
    void Drag(Vec2 screenPoint, bool AI);
    void Up();

    void onEnable() override;
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    /// On a page of levels, a press away from the ball is the page's to swipe.
    bool leavesPressToPage(Vec2 screenPoint) const;
    bool isSliding() const;
    bool isCountingDown() const;
    bool panelsAllowPlay() const;
    void beginAiming();
    void endAiming();
    void chooseTolerance();
    void recordLastPlayed() const;
    void placeDots();
    void setResetButtons(bool on);
    void launch(Vec2 pull);
    void refuseShot(bool touching);
    void showRefusal(std::string message, float duration);
    void seatBall();
    void restoreBallSize();
    void keepSpeed();

    Vec3 realStartPosition{0}; ///< The holder's own start point.
    Vec3 StartLouncherPosition{0};
    float ToSlowTextTimer = 0;
    float prevMagnitude = 0;
    Vec2 prevVelocity{0};
};

} // namespace pinvale
