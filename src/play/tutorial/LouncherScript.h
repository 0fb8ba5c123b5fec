#pragma once

#include "platform/Platform.h"

namespace pinvale {

class TutorialColider;
class TutorialMovement;

/// The player's sling in the tutorial, which says what to do at each step. The ball is a child of this object, which
/// has the collider that takes the press.
class LouncherScript : public Component {
public:
    Ref<Object> Ball;
    Ref<TutorialColider> MovScript;
    Ref<TutorialMovement> TM;
    Ref<Object> ToSlowText;

    float Tolerance = 1;       ///< The longest pull.
    float MinDistance = 0.15f; ///< A pull launches when it is longer than this on either axis.

    bool BallMoving = false; ///< It is being pulled, or flies.

    void StartLouncher() { WaitingToMove = true; }
    void ResetPositions();

    void onFrame() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

private:
    bool takesInput() const;
    bool isPulledFarEnough() const;

    bool WaitingToMove = false;
    bool WaitingToRelease = false;
    float ToSlowTextTimer = 0;
};

} // namespace pinvale
