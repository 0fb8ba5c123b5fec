/*
 * Carries moves, turns and scalings of an object over to its path, and runs the panels for
 * freezing and constant rotation. The AllPoints methods apply the difference to the later
 * keyframes and then save. The rotation panel hides the object and lets a copy spin in its place,
 * so showSpin works only between opening and closing that panel.
 */
#include "levelcode/levelCreator.h"

#include "editor/placableObject.h"
#include "platform/core/Numbers.h"
#include "play/obstacles/MovementBehaviourV2.h"

namespace pinvale {

std::string levelCreator::timeText(float fraction) {
    const float time = GetTimeY(fraction);
    return time == foreverSeconds ? "∞" : formatFixed(time, 2) + "s";
}

void levelCreator::MoveAllPoints(Ref<placableObject> placable, Vec3 move) {
    const Object& object = *placable->object();
    // The object has already moved, so its former place is found by taking the move back.
    // Keyframes are relative to the parent: under a parent of scale 2, a move of (2, 0) shifts
    // them by (1, 0).
    const Vec2 before = object.parent()->transform().inversePoint(object.position() - move);
    const Vec3 localMove(Vec2(object.localPosition()) - before, 0);
    for (MovementPointV2& keyframe : placable->laterKeyframes()) keyframe.newPosition += localMove;

    const bool cutShort = placable->keepInField();
    // activateAnimatePanel works on the selected object, so the selection comes before it.
    select(placable);
    writeAndSave(false);
    if (cutShort) activateAnimatePanel();
}

void levelCreator::RotateAllPoints(Ref<placableObject> placable) {
    for (MovementPointV2& keyframe : placable->laterKeyframes()) {
        keyframe.setTotalRot(keyframe.GetTotalRot() + rotDifference);
    }
    writeAndSave(false);
}

void levelCreator::ScaleAllPoints(Ref<placableObject> placable) {
    const Vec2 smallest{placable->minScaleX, placable->minScaleY};
    const Vec2 largest{placable->maxScaleX, placable->maxScaleY};
    for (MovementPointV2& keyframe : placable->laterKeyframes()) {
        // Each axis is clamped alone: doubling (1, 1.5) with a largest size of 2 gives (2, 2).
        keyframe.newScale = Vec3(glm::clamp(Vec2(keyframe.newScale) * scaleDifference, smallest, largest), 1);
    }
    writeAndSave(false);
}

// The keyframe editor and the rotation panel both keep their object selected.

void levelCreator::OpenAnimationOptionsPanel() {
    // Opened from the rotation panel, the options leave out synchronizing.
    syncOptionsPanelButton->setActive(!rotatePanel->isActive());
    freezeOnHitButton->setOnSilently(selectedPlacable->freezeOnHit);
    freezeOnButtonButton->setOnSilently(selectedPlacable->freezeOnButton);
    freezeTimeSlider->setValueSilently(selectedPlacable->freezeInterval);
    freezeSliderTimeText->text = timeText(selectedPlacable->freezeInterval);
    animationOptionsPanel->show();
}

void levelCreator::ChangeFreezeOnHit() {
    selectedPlacable->freezeOnHit = !selectedPlacable->freezeOnHit;
}

void levelCreator::ChangeFreezeOnButton() {
    selectedPlacable->freezeOnButton = !selectedPlacable->freezeOnButton;
}

void levelCreator::onFreezeTimeSliderChanged(float value) {
    selectedPlacable->freezeInterval = levelcode::storedFraction(value);
    freezeSliderTimeText->text = timeText(selectedPlacable->freezeInterval);
}

void levelCreator::activateRotatePanel() {
    prevConstantRotation = selectedPlacable->constantRot;
    enterTool(*rotatePanel);
    rotationSlider->setValueSilently(prevConstantRotation);
    makePreview(*selectedPlacable);
    // Hidden only after the copy is made, or the copy would be cloned from an inactive object.
    selectedPlacable->setActive(false);
    showSpin();
}

void levelCreator::OnRotationSliderChanged(float value) {
    selectedPlacable->constantRot = levelcode::storedFraction(value);
    showSpin();
}

void levelCreator::changeRotDir() {
    selectedPlacable->rotationDirection = -selectedPlacable->rotationDirection;
    showSpin();
}

void levelCreator::showSpin() {
    const float speed = selectedPlacable->spinSpeed();
    // The cast drops the fraction, so 37.9 reads as 37.
    rotationText->text = fmt::format("{}deg/sec", static_cast<int>(speed));
    rotDirIcon->flipX = selectedPlacable->rotationDirection < 0;
    animationCopy->get<MovementBehaviourV2>()->constantRotation = -speed;
}

void levelCreator::closeRotatePanel() {
    if (selectedPlacable->constantRot != prevConstantRotation) {
        // The former value travels as x of the vector.
        addChange({changeType::ConstantRotation, selectedPlacable, Vec2(prevConstantRotation, 0)});
    }
    animationCopy->destroy();
    selectedPlacable->setActive(true);
    leaveTool(*rotatePanel, selectedPlacable);
}

} // namespace pinvale
