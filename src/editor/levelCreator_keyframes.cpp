/*
 * Edits the path of the selected object as a row of keyframes. Opening the editor remembers the
 * code of the path, and closing it compares with that code to decide whether a change is recorded.
 * In between, edits go into the object's own keyframe list, and SetArrowsAndPoints and
 * setAnimatePanelV2 redraw the markers, the panel and a copy that plays the selected leg. The way
 * back is edited by reversing that list in place while returnSelected is set, so the list must be
 * turned round again before it is written out.
 */
#include "levelcode/levelCreator.h"

#include "editor/FieldMarkers.h"
#include "editor/objectContainer.h"
#include "editor/placableObject.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

// One below the radix of the level code, so the number of keyframes stays less than the radix.
constexpr int mostKeyframes = levelcode::radix - 1;
constexpr float loopReach = 0.3f;

bool loops(const placableObject& placable) {
    return PathMode(placable.movementMode) == PathMode::Loop;
}

int lastIndex(const placableObject& placable) {
    return static_cast<int>(placable.movementPointsV2.size()) - 1;
}

/// The pose of `source` with the usual times and start modes.
MovementPointV2 keyframeLike(const MovementPointV2& source, Vec2 position) {
    return PathKeyframe{position, source.GetTotalRot(), source.newScale};
}

void copyPose(const MovementPointV2& from, MovementPointV2& to) {
    to.newPosition = from.newPosition;
    to.setTotalRot(from.GetTotalRot());
    to.newScale = from.newScale;
}

/// Shows exactly `count` children of `holder`, and makes those that are missing.
void fillPool(Ref<Object> holder, const Template& source, int count) {
    while (holder->childCount() < count) instantiate(source, holder);
    // Spare children are hidden, not destroyed, so a later call can show them again. A count of
    // zero hides the whole pool.
    for (int i = 0; i < holder->childCount(); ++i) holder->child(i)->setActive(i < count);
}

} // namespace

void levelCreator::activateAnimatePanel() {
    placableObject& placable = *selectedPlacable;
    // Taken before a new path gets its first keyframes, so that closing the editor sees the new
    // path as a change.
    prevMovementCode = placable.writeMovementV2();
    enterTool(*animatePanel);
    keyframeControls->show();
    animatingPlacableObject = &placable;
    makePreview(placable);
    placable.MakeTransparent();

    std::vector<MovementPointV2>& keyframes = placable.movementPointsV2;
    if (keyframes.empty()) {
        placable.movementMode = placable.loopPointIndex = 0;
        keyframes.emplace_back();
        placable.storePoseInKeyframe(0);
        keyframes.push_back(keyframeLike(keyframes[0], PlacePoint(keyframes[0].newPosition, 4)));
    }
    selectMovementPoint(lastIndex(placable), true);
}

void levelCreator::backFromAnimateV2() {
    // Must come first: it needs animatingPlacableObject, which the next line clears, and the
    // comparison below needs the keyframes in forward order.
    if (returnSelected) reversePath();
    placableObject& placable = *std::exchange(animatingPlacableObject, nullptr);
    animationCopy->destroy();
    placable.ResetTransparency();
    placable.setPositionToStartV2();
    selectedMovementPoint = 0;
    fillPool(movementPointV2Canvas, movementV2SelectPointPrefab, 0);
    fillPool(arrowHolder, arrowPrefab, 0);

    if (placable.writeMovementV2() != prevMovementCode) {
        addChange({.type = changeType::PathEdited, .placable = &placable, .stringValue = prevMovementCode});
    }
    keyframeControls->hide();
    leaveTool(*animatePanel, &placable);
}

void levelCreator::makePreview(const placableObject& placable) {
    constexpr float behindTheLevel = 0.5f;
    const Ref<Object> original = placable.object();
    animationCopy = original->clone(original->parent());
    animationCopy->setLocalPosition(Vec3(Vec2(original->localPosition()), behindTheLevel));
    // Touches then pass through the copy to the object and the markers.
    for (const Ref<Collider>& collider : animationCopy->allBelow<Collider>()) collider->setEnabled(false);

    MovementBehaviourV2& player = *animationCopy->add<MovementBehaviourV2>();
    player.placableObject = animationCopy->get<placableObject>();
    player.freezeScale = keepsScaleOnPaths(placable.kind);
    player.placableObject->detachFromPartner();
    player.waitForStart = player.autoRestart = true;
    player.constantRotation = -placable.spinSpeed();
}

// Tries evenly spaced places round the target and keeps the one whose nearest marker is farthest
// away. Four samples lie at 0, 90, 180 and 270 degrees. With no candidate in the room the result
// is the origin.
Vec2 levelCreator::PlacePoint(Vec2 target, int samples) const {
    const Rect room{-fieldHalfSize + 0.1f, fieldHalfSize - 0.1f};
    Vec2 best{0};
    float bestDistance = 0;
    for (int i = 0; i < samples; ++i) {
        const Vec2 candidate = target + direction(360 * static_cast<float>(i) / static_cast<float>(samples));
        float distance = std::numeric_limits<float>::max();
        for (const Ref<Object>& marker : movementPointV2Canvas->children()) {
            distance = std::min(distance, glm::distance(candidate, Vec2(marker->localPosition())));
        }
        if (room.contains(candidate) && distance > bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void levelCreator::selectMovementPoint(int index, bool selectAnyway) {
    placableObject& placable = *animatingPlacableObject;
    // On a loop the last keyframe lies on the loop point. A plain touch there selects the last
    // one, so that the leg which closes the loop can be edited; selectAnyway picks the loop point
    // itself.
    const bool closesLoop = !selectAnyway && loops(placable) && index == placable.loopPointIndex;
    selectedMovementPoint = closesLoop ? lastIndex(placable) : index;
    placable.takePoseOfKeyframe(selectedMovementPoint);
    SetArrowsAndPoints();
    setAnimatePanelV2();
    returnSelected ? hideHandles() : setRotatorAndScaler();
}

// Gives the keyframe that ends the selected leg, or with 1 the one that starts it. The first
// keyframe has no leg before it, so selecting 0 or 1 gives the leg from 0 to 1, while 3 gives the
// leg from 2 to 3. Needs at least two keyframes, or at() throws.
MovementPointV2& levelCreator::arrivingKeyframe(int before) const {
    return animatingPlacableObject->movementPointsV2.at(std::max(selectedMovementPoint, 1) - before);
}

// Keyframes are stored relative to the parent of the object, so they pass through its transform
// before they become places in the level.
Vec2 levelCreator::keyframePlace(int index) const {
    const placableObject& placable = *animatingPlacableObject;
    return toLevel(placable.object()->parent()->transform().point(placable.movementPointsV2[index].newPosition));
}

void levelCreator::SetArrowsAndPoints() {
    const int last = lastIndex(*animatingPlacableObject);
    fillPool(movementPointV2Canvas, movementV2SelectPointPrefab, last + 1);
    fillPool(arrowHolder, arrowPrefab, last);
    for (int i = 0; i <= last; ++i) {
        MovementV2SelectPoint& marker = *movementPointV2Canvas->child(i)->get<MovementV2SelectPoint>();
        const bool selected = i == selectedMovementPoint;
        marker.mpIndex = i;
        // Numbers keep to the forward order: with four keyframes in the reversed list, index 0
        // shows 4 and index 3 shows 1.
        marker.pointText->text = std::to_string((returnSelected ? last - i : i) + 1);
        marker.image->color = selected ? selectedArrowColor : i == 0 ? untinted : mpNormalColor;
        // Each marker covers those before it, number and all.
        marker.object()->setLocalPosition(
            Vec3(keyframePlace(i), -0.005f * static_cast<float>(selected ? last + 1 : i)));
        // The start mode of a keyframe holds its leg at the keyframe before.
        marker.showWait(i < last ? StartMode(startModeOf(animatingPlacableObject->movementPointsV2[i + 1]))
                                 : StartMode::AtOnce);
        if (i == 0) continue;

        // The arrow at child i - 1 ends at keyframe i; grabKeyframe relies on this when it adds
        // one to the index of a touched arrow.
        PathArrow& arrow = *arrowHolder->child(i - 1)->get<PathArrow>();
        arrow.setArrow(keyframePlace(i - 1), keyframePlace(i));
        arrow.setColor(i == std::max(selectedMovementPoint, 1) ? selectedArrowColor : normalArrowColor);
    }

    MovementBehaviourV2& player = *animationCopy->get<MovementBehaviourV2>();
    // The copy plays only the selected leg and starts over at each refresh, so a change of time or
    // pose must end in a call of this method to show up there.
    player.startMovementPoints = {arrivingKeyframe(1), arrivingKeyframe()};
    player.Reset(true, true, false);
}

void levelCreator::setAnimatePanelV2() {
    const placableObject& placable = *animatingPlacableObject;
    const MovementPointV2& keyframe = arrivingKeyframe();
    const float time = returnSelected ? keyframe.rtime : keyframe.time;
    timeSlider->setValueSilently(time);
    sliderTimeText->text = timeText(time);
    const int mode = startModeOf(keyframe);
    const int to = std::max(selectedMovementPoint, 1);
    const auto shown = [&](int index) { return (returnSelected ? lastIndex(placable) - index : index) + 1; };
    const auto name = [this](int index) { return movementActivationModeNames.at(index % 3); };
    startModeText->text = name(mode);
    startLegText->text =
        fmt::format("Leg {}–{}: {} · Tap for {}", shown(to - 1), shown(to), name(mode), name(mode + 1));

    setAllActive(forwardPathControls, !returnSelected);
    backToNormalPathButton->setActive(returnSelected);
    switchToReturnButton->setActive(!returnSelected && PathMode(placable.movementMode) == PathMode::BackAndForth);
    const bool synchronized = placable.synchronizedObjectID != 0;
    // Either way, a path that keeps time with its partner says so.
    timeSliderCaption->text = timeSliderCaptions[(returnSelected ? 1 : 0) + (synchronized ? 2 : 0)];
    returnHelp->setActive(returnSelected);
    desynchronizeButtonV2->setActive(synchronized);
}

Ref<Object> levelCreator::grabKeyframe(Ref<Object> pick, const Refs<Collider>& touched) {
    const Ref<Object> edited = animatingPlacableObject->object();
    int index = -1;
    for (const Ref<Collider>& collider : touched) {
        if (const auto marker = collider->get<MovementV2SelectPoint>()) index = std::max(index, marker->mpIndex);
    }
    if (index >= 0) selectMovementPoint(index, false);
    // Returning the edited object lets the drag go on with it, also when only a marker was
    // touched. An arrow selects its leg but gives nothing to drag.
    if (index >= 0 || pick == edited) return edited;

    if (const auto arrow = firstTouched<PathArrow>(touched))
        selectMovementPoint(arrow->object()->siblingIndex() + 1, true);
    return nullptr;
}

void levelCreator::followKeyframe() {
    placableObject& placable = *animatingPlacableObject;
    // The two ends of a loop are one place.
    const int last = lastIndex(placable);
    if (loops(placable) && (selectedMovementPoint == last || selectedMovementPoint == placable.loopPointIndex)) {
        // Moving either end stores the object's pose in both, or the loop would come apart.
        for (const int end : {last, placable.loopPointIndex}) placable.storePoseInKeyframe(end);
    }
    SetArrowsAndPoints();
}

void levelCreator::releaseKeyframe(Ref<Object> grab) {
    const placableObject& placable = *animatingPlacableObject;
    const int last = lastIndex(placable);
    if (grab != placable.object() || selectedMovementPoint != last || last < 2 || loops(placable)) return;
    // loopPoint is a member, since MakeALoop reads it once the pop-up is answered. The earliest
    // keyframe within reach wins.
    for (loopPoint = 0; loopPoint < last; ++loopPoint) {
        if (glm::distance(keyframePlace(loopPoint), keyframePlace(last)) >= loopReach) continue;
        SoundMaker::instance->playPopUp();
        return loopPopUp->show();
    }
}

void levelCreator::MakeALoop() {
    placableObject& placable = *animatingPlacableObject;
    const MovementPointV2& start = placable.movementPointsV2[loopPoint];
    copyPose(start, placable.movementPointsV2.back());
    placable.movementPointsV2.back().startMode = start.startMode;
    placable.loopPointIndex = loopPoint;
    placable.movementMode = static_cast<int>(PathMode::Loop);
    selectMovementPoint(lastIndex(placable), false);
}

void levelCreator::AddMovementPointV2() {
    placableObject& placable = *animatingPlacableObject;
    const std::vector<MovementPointV2>& keyframes = placable.movementPointsV2;
    if (std::ssize(keyframes) >= mostKeyframes) return;

    const int last = lastIndex(placable);
    // The last keyframe of a loop must stay last. With four keyframes and index 3 selected, the
    // new one goes in after index 2 and the closing one moves to 4.
    const int after = loops(placable) ? std::min(selectedMovementPoint, last - 1) : selectedMovementPoint;
    // Inserting before the loop point pushes it up by one: adding after 0 turns loop point 2 into
    // 3.
    if (after < placable.loopPointIndex) ++placable.loopPointIndex;

    const Vec2 from = keyframes[after].newPosition;
    // Between two keyframes the new one lies halfway, so (1, 0) and (3, 2) give (2, 1); past the
    // end PlacePoint chooses among eight places.
    const Vec2 place = after == last ? PlacePoint(from, 8) : (from + Vec2(keyframes[after + 1].newPosition)) / 2.0f;
    placable.addMovementPointV2(keyframeLike(keyframes[after], place), after + 1);
    selectMovementPoint(after + 1, true);
}

void levelCreator::DeleteMovementPoint() {
    placableObject& placable = *animatingPlacableObject;
    std::vector<MovementPointV2>& keyframes = placable.movementPointsV2;
    const int index = selectedMovementPoint;
    if (index == 0) return;
    // Taking one of two keyframes away would leave no leg, so the whole path goes and the editor
    // closes. The object is put at its start while the list still holds it.
    if (keyframes.size() < 3) {
        placable.setPositionToStartV2();
        keyframes.clear();
        return backFromAnimateV2();
    }

    if (index < placable.loopPointIndex) --placable.loopPointIndex;
    keyframes.erase(keyframes.begin() + index);
    if (index > lastIndex(placable) || index == placable.loopPointIndex) {
        placable.movementMode = static_cast<int>(PathMode::BackAndForth);
        placable.loopPointIndex = 0;
    }
    selectMovementPoint(std::min(index, lastIndex(placable)), true);
}

void levelCreator::onTimeSliderChanged(float value) {
    const float time = levelcode::storedFraction(value);
    // A leg keeps its forward time on its later keyframe and its return time on its earlier one:
    // for the leg from 2 to 3, time is on 3 and rtime on 2. In the reversed list the arriving
    // keyframe is the earlier one, so one lookup serves both ways.
    MovementPointV2& keyframe = arrivingKeyframe();
    if (returnSelected) {
        keyframe.rtime = time;
    } else {
        // The way back follows the way out until it has been set apart.
        if (arrivingKeyframe(1).rtime == keyframe.time) arrivingKeyframe(1).rtime = time;
        keyframe.time = time;
    }
    SetArrowsAndPoints();
    setAnimatePanelV2();
}

int levelCreator::startModeOf(const MovementPointV2& keyframe) const {
    return returnSelected ? keyframe.rstartMode : keyframe.startMode;
}

void levelCreator::changeMovementActivationModeV2() {
    int& mode = returnSelected ? arrivingKeyframe().rstartMode : arrivingKeyframe().startMode;
    mode = (mode + 1) % static_cast<int>(movementActivationModeNames.size());
    SetArrowsAndPoints();
    setAnimatePanelV2();
    // The new mode stands either way; the panel only appears when no active action button is there
    // to start the leg.
    if (StartMode(mode) != StartMode::OnButton || checkForActionButton()) return;
    SoundMaker::instance->playPopUp();
    movementButtonPanel->show();
}

bool levelCreator::checkForActionButton() const {
    return std::ranges::any_of(placables, [](const auto& one) { return one->isActive() && isActionButton(one->kind); });
}

void levelCreator::AddActionButton() {
    backFromAnimateV2();
    actionButtonContainer->place();
}

// Works in place, so the other methods edit the way back as if it were the way out. Calling it
// twice restores the order. The selected index is not adjusted, so callers set it afresh.
void levelCreator::reversePath() {
    returnSelected = !returnSelected;
    std::ranges::reverse(animatingPlacableObject->movementPointsV2);
}

void levelCreator::SwitchToReturn() {
    reversePath();
    selectMovementPoint(1, true);
}

void levelCreator::BackToNormalPath() {
    reversePath();
    selectMovementPoint(lastIndex(*animatingPlacableObject), true);
}

} // namespace pinvale
