#pragma once

#include "platform/Platform.h"
#include "play/obstacles/MovementPointV2.h"

namespace pinvale {

class connectionLine;
class placableObject;

/// Moves, turns and scales its object through keyframes, and spins it. Only the spin runs before the first `Reset`.
class MovementBehaviourV2 : public Component {
public:
    // The path as built

    Ref<class placableObject> placableObject; ///< Scales the object; not needed with `freezeScale`.
    std::vector<MovementPointV2> startMovementPoints;
    int returnMode = 0; ///< See PathMode.
    int loopIndex = 0;
    int ID = 0;
    int synchronizedObjectID = 0; ///< The partner's ID + 1; 0 for none.
    float synchRatio_ = 1;        ///< Own cycles for each of the partner's.
    float startRotation = 0;
    float constantRotation = 0; ///< Degrees a second; it takes the place of the keyframes' angles.
    bool freezeScale = false;
    bool freezeOnHit = false;
    bool freezeOnButton = false;
    float freezeTime = 1;       ///< A fraction of the time curve.
    Ref<Object> levelTransform; ///< The root of the miniature that holds it, if any.

    /// The editor's preview waits a second before it starts, and starts again a second after it ends.
    bool waitForStart = false;
    bool autoRestart = false;

    /// The lines from buttons to this object, which it keeps in the colour of its state.
    Refs<connectionLine> connectionLines;

    /// Begins a run. `totalReset` goes back to the path as built, `resetTime` drops the time carried over from the last
    /// run, and `loop` begins at `loopIndex`, from where the object stands.
    void Reset(bool totalReset, bool resetTime, bool loop);

    /// The seconds of one cycle; 0 when it never ends.
    float GetTotalTime() const;

    void OnHit(Ref<Collider> other);
    void OnButton();

    // Hold buttons. Once one is attached, the object moves only while one is held.

    void attachMoveButton();
    void OnForward() { drive(Direction::Forward, true); }
    void OnForwardUp() { drive(direction, false); }
    void OnReverse() { drive(Direction::Back, true); }
    void OnReverseUp() { drive(Direction::Back, false); }

    void onEnable() override;
    void onStep() override;
    void onFrame() override;
    void onContactBegin(Ref<Collider> other) override { OnHit(other); }
    void onTriggerBegin(Ref<Collider> other) override { OnHit(other); }

private:
    enum class Direction { Forward, Back };

    bool hasEnded() const { return currentPoint >= movementPoints.size(); }
    /// What the object waits for before it leaves for the keyframe ahead.
    StartMode startMode() const;
    float segmentSeconds() const;
    /// The path's own seconds in one physics step.
    float pace() const { return stepSeconds * synchFactor * synchRatio; }

    void advance();
    void arrive();
    void finishRun();
    void restartPreview();
    void holdAtFirstKeyframe();
    bool isHeldBack() const;
    void drive(Direction wanted, bool held);
    void ReverseNow();
    void turnAround();

    void placeOn(const MovementPointV2& keyframe, bool withAngle);
    void leaveFrom(const MovementPointV2& keyframe);
    void showProgress(float share);

    void synchronize();
    Ref<MovementBehaviourV2> GetSyncedObject() const;
    void colorLines() const;

    std::vector<MovementPointV2> movementPoints; ///< The working copy, reversed on the way back.
    Direction direction = Direction::Forward;
    std::size_t currentPoint = 1; ///< The keyframe ahead.
    float currentTime = 0;        ///< Seconds into the segment.
    float goalTime = 0;           ///< Seconds that it takes, or `foreverSeconds`.
    bool start = false;           ///< It is running, not waiting.

    // The pose in which the segment began
    Vec2 prevPosition{0};
    float prevRotation = 0;
    Vec2 prevScale{1};
    Vec2 scaleAskedFor_{0}; ///< The keyframe's, which the object's limits may have refused.

    float synchRatio = 1;  ///< Along the whole chain of partners.
    float synchFactor = 1; ///< This path's cycle time over the last partner's.

    bool freeze = false;
    float freezeTimer = 0;
    bool moveButtonAttached = false;
    bool signal = true; ///< A hold button is held.

    static constexpr float previewPause = 1;
    float startTimer = 0;
    float autoRestartTimer = previewPause;
};

} // namespace pinvale
