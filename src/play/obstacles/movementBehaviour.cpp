/*
 * Steps an object along a list of points and decides what follows at the end of the list. `Reset`
 * restores the built path and calls `ResetTransform`, which begins the later legs as well;
 * `onStep` advances and hands over to `finishSegment`. A path with a partner takes its speed from
 * it, scaled so that both runs last equally long.
 */
#include "play/obstacles/movementBehaviour.h"

#include "levelformat/LevelDescription.h"
#include "play/Movement2.h"
#include "play/obstacles/Standstill.h"
#include "play/obstacles/Touchers.h"
#include "userlevels/swipeScreens.h"

namespace pinvale {

void movementBehaviour::setSpeed(float speedValue) {
    // Both parts meet here: 10 * 0.8 is 8, and so is 100000^0.8 * 0.0008. A value of 1 gives 80.
    constexpr float endOfLinearPart = 0.8f;
    movementSpeed = speedValue < endOfLinearPart ? 10 * speedValue : GetExponentialSpeed(speedValue);
}

float movementBehaviour::GetExponentialSpeed(float x) {
    return std::pow(100000.0f, x) * 0.0008f;
}

float movementBehaviour::getTotalDistance() const {
    const std::size_t count = movementPoints.size();
    // A loop's extra round wraps to the first point: (0, 0), (3, 0), (3, 4) measures 7, or 12 as a
    // loop.
    const std::size_t ends = PathMode(movementMode) == PathMode::Loop ? count + 1 : count;
    float total = 0;
    for (std::size_t i = 1; i < ends; ++i) {
        total += glm::distance(movementPoints[i - 1].position, movementPoints[i % count].position);
    }
    return total;
}

void movementBehaviour::Reset() {
    movementPoints = startMovementPoints;
    // Cleared before `ResetTransform`, which would otherwise drop a real point as the appended
    // one.
    transportStage = false;
    overflow = 0;
    ResetTransform();
}

void movementBehaviour::ResetTransform() {
    findPartner();
    keepPaceWithPartner();
    if (std::exchange(transportStage, false)) movementPoints.pop_back();
    if (movementPoints.size() >= 2) beginSegment(0);
    start = movementActivationMode == 0;
}

void movementBehaviour::onEnable() {
    // Copied only while empty, as play may since have reversed the working copy.
    if (startMovementPoints.empty()) startMovementPoints = movementPoints;
    if (onSwipeScreen()) start = false;
}

void movementBehaviour::onTriggerBegin(Ref<Collider> other) {
    if (startsPaths(*other)) start = true;
}

void movementBehaviour::onStep() {
    if (!start || isPlayFrozen() || isOutOfView(levelTransform) || Movement2::instance->isPlaying321Go()) return;
    keepPaceWithPartner();
    if (!hasSegment()) return;

    const float stride = movementSpeed * stepSeconds / 2 + std::exchange(overflow, 0.0f);
    currentMovement += stride;
    object()->setLocalPosition(Vec2(object()->localPosition()) + normalized(segment()) * stride);
    if (currentMovement >= glm::length(segment())) finishSegment();
}

void movementBehaviour::beginSegment(std::size_t index) {
    pointIndex = index;
    currentMovement = 0;
    object()->setLocalPosition(Vec2(movementPoints[index].position));
}

void movementBehaviour::finishSegment() {
    // A segment of no length passes on nothing, or a path of such would pile up distance for ever.
    const float length = glm::length(segment());
    overflow = length > 0 ? currentMovement - length : 0;
    // Puts the object exactly on the point; the overshoot goes into the next step's stride
    // instead.
    beginSegment(pointIndex + 1);
    if (hasSegment()) return;

    const auto mode = PathMode(movementMode);
    if (mode == PathMode::BackAndForth) {
        // Reversed, the list starts where the object now stands.
        std::ranges::reverse(movementPoints);
        ResetTransform();
    } else if (mode == PathMode::Loop && transportStage) {
        ResetTransform();
    } else if (mode == PathMode::Loop) {
        // For A, B, C this appends A, so C to A is run next; at its end `ResetTransform` removes
        // that A again.
        movementPoints.push_back(movementPoints.front());
        transportStage = true;
    }
}

void movementBehaviour::findPartner() {
    const auto& paths = Movement2::instance->movementBehaviours;
    const auto found =
        std::ranges::find_if(paths, [this](const auto& path) { return path && path->ID + 1 == synchronizedObjectID; });
    // A missing partner counts as length 0, so `*found` is not read below and the ratio is not
    // divided by 0.
    const float partnersLength = found == paths.end() ? 0 : (*found)->getTotalDistance();
    synchronizedObject = partnersLength > 0 ? *found : nullptr;
    if (synchronizedObject) synchronizedRatio = getTotalDistance() / partnersLength;
}

void movementBehaviour::keepPaceWithPartner() {
    if (synchronizedObject) movementSpeed = synchronizedObject->movementSpeed * synchronizedRatio;
}

} // namespace pinvale
