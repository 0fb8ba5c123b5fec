#pragma once

#include "platform/Platform.h"
#include "play/obstacles/MovementPointAllAxis.h"

namespace pinvale {

/// Moves its object along a path in the first format: from point to point at one speed. It is idle until `Reset`.
class movementBehaviour : public Component {
public:
    std::vector<MovementPointAllAxis> startMovementPoints; ///< The path as built.
    std::vector<MovementPointAllAxis> movementPoints;      ///< The working copy, which play reverses and extends.
    float movementSpeed = 0;                               ///< Twice the units a second.
    int movementMode = 0;                                  ///< See PathMode.
    int movementActivationMode = 0;                        ///< Anything but 0 waits for a hit before every leg.
    int ID = 0;
    int synchronizedObjectID = 0; ///< The partner's ID + 1; 0 for none.
    Ref<Object> levelTransform;   ///< The root of the miniature that holds it, if any.
    bool start = false;           ///< It is running.

    /// From the fraction that a level code stores.
    void setSpeed(float speedValue);
    static float GetExponentialSpeed(float x);
    /// The length of one run; for a loop, with the way back to the first point.
    float getTotalDistance() const;

    void Reset();

    void onEnable() override;
    void onStep() override;
    void onContactBegin(Ref<Collider> /*other*/) override { start = true; }
    void onTriggerBegin(Ref<Collider> other) override;

private:
    void ResetTransform();
    void beginSegment(std::size_t index);
    void finishSegment();
    bool hasSegment() const { return pointIndex + 1 < movementPoints.size(); }
    Vec2 segment() const { return movementPoints[pointIndex + 1].position - movementPoints[pointIndex].position; }

    void findPartner();
    void keepPaceWithPartner();

    std::size_t pointIndex = 0;  ///< Where the present segment starts.
    float currentMovement = 0;   ///< The distance covered on it.
    float overflow = 0;          ///< The distance by which the last step overshot its segment.
    bool transportStage = false; ///< A loop's first point has been appended, to close it.
    Ref<movementBehaviour> synchronizedObject;
    float synchronizedRatio = 1; ///< This path's length over the partner's.
};

} // namespace pinvale
