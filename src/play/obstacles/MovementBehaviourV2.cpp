/*
 * Moves an object along keyframes, one segment at a time. `Reset` takes the working copy and picks
 * the keyframe ahead. Each `onStep` then adds `pace()` to `currentTime`, and `advance` either
 * places the object within the segment or arrives and goes on to the next, until `finishRun` turns
 * or loops the path. `start` tells whether it runs or waits, and `freeze` suspends even the spin.
 * Hits and plain buttons only set these flags for a later step, while a hold button can reverse
 * the path at once.
 */
#include "play/obstacles/MovementBehaviourV2.h"

#include "editor/placableObject.h"
#include "levelcode/MovementCurves.h"
#include "levelcode/levelCreator.h"
#include "play/Movement2.h"
#include "play/Registry.h"
#include "play/obstacles/Standstill.h"
#include "play/obstacles/Touchers.h"
#include "play/obstacles/connectionLine.h"
#include "shell/Countdown.h"
#include "userlevels/swipeScreens.h"

namespace pinvale {

void MovementBehaviourV2::Reset(bool totalReset, bool resetTime, bool loop) {
    const bool fromScratch = totalReset && resetTime;
    freeze = false;
    if (totalReset) {
        movementPoints = startMovementPoints;
        direction = Direction::Forward;
        synchronize();
    }
    if (fromScratch && !loop && movementPoints.empty()) object()->setLocalAngle(startRotation);

    currentPoint = loop ? static_cast<std::size_t>(loopIndex) + 1 : 1;
    // Without a keyframe ahead, as in a path of one, the rest would read past the end of the list.
    if (hasEnded()) return;
    goalTime = segmentSeconds();
    if (resetTime) currentTime = 0;

    const MovementPointV2& first = movementPoints[currentPoint - 1];
    // A spinning object takes the keyframe's angle only from scratch; at a turn its spin would
    // jump.
    if (!loop) placeOn(first, fromScratch || constantRotation == 0);
    leaveFrom(first);
    start = !waitForStart && startMode() == StartMode::AtOnce;
    startTimer = waitForStart ? previewPause : 0;
}

StartMode MovementBehaviourV2::startMode() const {
    const MovementPointV2& ahead = movementPoints[currentPoint];
    return StartMode(direction == Direction::Forward ? ahead.startMode : ahead.rstartMode);
}

float MovementBehaviourV2::segmentSeconds() const {
    const MovementPointV2& ahead = movementPoints[currentPoint];
    const bool returning = direction == Direction::Back || (autoRestart && levelCreator::instance->returnSelected);
    return GetTimeY(returning ? ahead.rtime : ahead.time);
}

// Running

void MovementBehaviourV2::onEnable() {
    if (onSwipeScreen()) start = freeze = false;
}

void MovementBehaviourV2::onFrame() {
    if (countDown(freezeTimer)) freeze = false;
    colorLines();
}

void MovementBehaviourV2::onStep() {
    if (isOutOfView(levelTransform) || isHeldBack()) return;
    if (moveButtonAttached) start = true;
    if (freeze) return;
    if (constantRotation != 0) object()->setLocalAngle(object()->localAngle() + constantRotation * stepSeconds);
    if (movementPoints.empty()) return;

    // A negative timer is spent. The preview's pause starts the path whatever its first keyframe
    // waits for; without `waitForStart` the timer just runs out in the first step.
    if (startTimer >= 0) {
        startTimer -= stepSeconds;
        if (startTimer < 0 && waitForStart) start = true;
    }
    if (!start) {
        if (currentPoint == 1) holdAtFirstKeyframe();
    } else if (!hasEnded()) {
        advance();
    } else if (autoRestart) {
        restartPreview();
    }
}

void MovementBehaviourV2::advance() {
    if (goalTime == foreverSeconds) return;
    currentTime += pace();
    if (currentTime < goalTime) return showProgress(currentTime / goalTime);
    arrive();
    if (hasEnded() && !autoRestart) finishRun();
}

// Finishes the pose before `leaveFrom` replaces the values it is mixed from. Time left over goes
// to the next segment: 1.01 s into a segment of 1 s, the next begins at 0.01 s.
void MovementBehaviourV2::arrive() {
    showProgress(1);
    leaveFrom(movementPoints[currentPoint]);
    currentTime -= goalTime;
    ++currentPoint;
    if (hasEnded()) return;
    goalTime = segmentSeconds();
    start = startMode() == StartMode::AtOnce;
}

// A turn keeps the reversed copy, while a loop takes the path afresh and goes on behind
// `loopIndex`. Both keep the time left over. In any other mode the path stays ended.
void MovementBehaviourV2::finishRun() {
    if (PathMode(returnMode) == PathMode::BackAndForth) {
        turnAround();
        Reset(false, false, false);
    } else if (PathMode(returnMode) == PathMode::Loop) {
        Reset(true, false, true);
    }
}

void MovementBehaviourV2::turnAround() {
    std::ranges::reverse(movementPoints);
    direction = direction == Direction::Forward ? Direction::Back : Direction::Forward;
}

void MovementBehaviourV2::restartPreview() {
    autoRestartTimer -= stepSeconds;
    if (autoRestartTimer > 0) return;
    autoRestartTimer = previewPause;
    Reset(true, false, false);
}

void MovementBehaviourV2::holdAtFirstKeyframe() {
    placeOn(movementPoints.front(), constantRotation == 0);
    // Scaling afresh in every step would add up rounding errors.
    if (scaleAskedFor_ != Vec2(movementPoints.front().newScale)) leaveFrom(movementPoints.front());
}

// The pose

void MovementBehaviourV2::placeOn(const MovementPointV2& keyframe, bool withAngle) {
    object()->setLocalPosition(Vec2(keyframe.newPosition));
    if (withAngle) object()->setLocalAngle(keyframe.newRotation);
}

void MovementBehaviourV2::leaveFrom(const MovementPointV2& keyframe) {
    prevPosition = keyframe.newPosition;
    // The total angle, so that a segment from 0 to 720 degrees makes two full turns.
    prevRotation = keyframe.GetTotalRot();
    // Kept apart from `prevScale`, which is read back from the placable: if the two differ,
    // comparing with that would scale afresh in every waiting step.
    scaleAskedFor_ = keyframe.newScale;
    if (freezeScale) return;
    placableObject->remeberScale();
    placableObject->SetStartScale(keyframe.newScale.x, keyframe.newScale.y);
    prevScale = {placableObject->totalChangeX, placableObject->totalChangeY};
}

void MovementBehaviourV2::showProgress(float share) {
    const MovementPointV2& ahead = movementPoints[currentPoint];
    object()->setLocalPosition(glm::mix(prevPosition, Vec2(ahead.newPosition), share));
    if (constantRotation == 0) object()->setLocalAngle(glm::mix(prevRotation, ahead.GetTotalRot(), share));
    if (freezeScale) return;
    // The factor is relative to the scale at the start of the segment: from 2 to 3, halfway is
    // 1.25, which makes 2.5.
    const Vec2 change = glm::mix(Vec2(1), Vec2(ahead.newScale) / prevScale, share);
    // A segment that keeps its scale would set the scale that leaveFrom set, in every step.
    if (change == Vec2(1)) return;
    placableObject->changeScaleX(change.x, true);
    placableObject->changeScaleY(change.y, true);
}

// Hits and buttons

void MovementBehaviourV2::OnHit(Ref<Collider> other) {
    if (freezeOnHit) {
        freeze = true;
        freezeTimer = GetTimeY(freezeTime);
    }
    // `hasEnded` comes first, because `startMode` reads the keyframe ahead.
    if (startsPaths(*other) && (hasEnded() || startMode() == StartMode::OnHit)) start = true;
}

void MovementBehaviourV2::OnButton() {
    if (hasEnded() || startMode() == StartMode::OnButton) start = true;
    if (freezeOnButton && !std::exchange(freeze, true)) freezeTimer = GetTimeY(freezeTime);
}

void MovementBehaviourV2::attachMoveButton() {
    moveButtonAttached = true;
    signal = false;
}

/// A held path stops one step short of its end, and so never turns or loops by itself.
bool MovementBehaviourV2::isHeldBack() const {
    if (!moveButtonAttached) return false;
    return !signal || (currentPoint + 1 == movementPoints.size() && currentTime + pace() >= goalTime);
}

void MovementBehaviourV2::drive(Direction wanted, bool held) {
    if (wanted != direction) ReverseNow();
    start = signal = held;
}

// Turns round in mid-segment without a jump. A path 30% into its segment is 70% into the same one
// reversed: if the way back takes 2 s, it goes on from 1.4 s.
void MovementBehaviourV2::ReverseNow() {
    const std::size_t count = movementPoints.size();
    if (count < 2) return;
    const float shareLeft = hasEnded() ? 0 : 1 - clamp01(currentTime / goalTime);
    turnAround();
    freeze = false;
    // Of 4 keyframes, heading for index 3 becomes heading for 1, which was 2 before the reversal.
    // An ended path stands at `count`; without `min` it would get 0, and `currentPoint - 1` would
    // wrap around.
    currentPoint = count - std::min(currentPoint, count - 1);
    goalTime = segmentSeconds();
    currentTime = shareLeft * goalTime;
    leaveFrom(movementPoints[currentPoint - 1]);
    showProgress(shareLeft);
}

void MovementBehaviourV2::colorLines() const {
    // A level of the feed shows its lines before it is first reset.
    const bool waitsForButton =
        movementPoints.empty()
            ? startMovementPoints.size() >= 2 && StartMode(startMovementPoints[1].startMode) == StartMode::OnButton
            : !start && !hasEnded() && startMode() == StartMode::OnButton;
    using enum connectionLine::State;
    const auto state = freezeOnButton ? Freezes : waitsForButton ? Active : Inactive;
    forEachExisting(connectionLines, [state](connectionLine& line) { line.show(state); });
}

// Keeping time with a partner

void MovementBehaviourV2::synchronize() {
    float ratio = synchRatio_;
    Refs<MovementBehaviourV2> visited{this};
    Ref<MovementBehaviourV2> leader = GetSyncedObject();
    while (leader && leader->synchronizedObjectID > 0) {
        visited.push_back(leader);
        const auto next = leader->GetSyncedObject();
        if (std::ranges::find(visited, next) != visited.end()) break;
        ratio *= leader->synchRatio_;
        leader = next;
    }
    const float leadersCycle = leader ? leader->GetTotalTime() : 0;
    synchFactor = leadersCycle == 0 ? 1 : GetTotalTime() / leadersCycle;
    synchRatio = leadersCycle == 0 ? 1 : ratio;
}

Ref<MovementBehaviourV2> MovementBehaviourV2::GetSyncedObject() const {
    if (synchronizedObjectID <= 0) return nullptr;
    for (const auto& path : Movement2::instance->movementBehavioursV2) {
        if (path && path->ID + 1 == synchronizedObjectID) return path;
    }
    return nullptr;
}

// Counts the segments as built, not the waits between them. A loop leaves out the lead-in up to
// `loopIndex`, and the way back from keyframe i to i - 1 takes the `rtime` of i - 1.
float MovementBehaviourV2::GetTotalTime() const {
    const auto mode = PathMode(returnMode);
    const std::size_t first = mode == PathMode::Loop ? static_cast<std::size_t>(loopIndex) + 1 : 1;
    float total = 0;
    for (std::size_t i = first; i < startMovementPoints.size(); ++i) {
        const float there = GetTimeY(startMovementPoints[i].time);
        const float back = mode == PathMode::BackAndForth ? GetTimeY(startMovementPoints[i - 1].rtime) : 0;
        if (there == foreverSeconds || back == foreverSeconds) return 0;
        total += there + back;
    }
    return total;
}

} // namespace pinvale
