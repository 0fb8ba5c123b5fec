#include "levelcode/levelCreator.h"

#include "editor/placableParent.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr Rect field{{-fieldHalfSize.x, -fieldHalfSize.y}, fieldHalfSize};
constexpr Vec2 ballHolderRange{1.7f, 3.7f};

/// One step of a level code's coordinates.
constexpr Vec2 gridStep{0.001040583f, 0.002081166f};

Vec2 snappedToGrid(Vec2 position) {
    const Vec2 fromCorner = position + fieldHalfSize;
    return position - Vec2(std::fmod(fromCorner.x, gridStep.x), std::fmod(fromCorner.y, gridStep.y));
}

void ask(Object& panel) {
    SoundMaker::instance->playPopUp();
    panel.show();
}

} // namespace

void levelCreator::dragObject(Vec2 touch) {
    recordGesture(changeType::Moved);
    Object& object = *selectedObject;
    setLevelPosition(object, snapToLines(snappedToGrid(toLevel(touch + offset))));

    const bool inGroup = bool(object.parent()->get<placableParent>());
    if (inGroup) showParentField(*object.parent());
    if (selectedObject == ballHolder) {
        object.setLocalPosition(glm::clamp(Vec2(object.localPosition()), -ballHolderRange, ballHolderRange));
    } else if (inGroup || animatePanel->isActive()) {
        PlaceInBounds(selectedObject, Vec3(0));
    }
}

Vec2 levelCreator::snapToLines(Vec2 position) {
    // Each is a point that the object's own snap point may line up with.
    const Vec2 ownOffset = selectedPlacable->snapOffset;
    std::vector<Vec2> targets{Vec2(0)};
    for (const Ref<placableObject>& other : placables) {
        if (other->isActive() && !other->object()->isWithin(selectedObject)) {
            targets.push_back(levelPosition(*other->object()) + other->snapOffset);
        }
    }
    if (animatingPlacableObject) {
        const Affine& toWorld = animatingPlacableObject->object()->parent()->transform();
        const std::vector<MovementPointV2>& keyframes = animatingPlacableObject->movementPointsV2;
        for (int i = 0; i < std::ssize(keyframes); ++i) {
            if (i == selectedMovementPoint) continue;
            targets.push_back(toLevel(toWorld.point(keyframes[i].newPosition)) + ownOffset);
        }
    }

    const auto snapOn = [&](int axis, bool toolOn, Object& line) {
        const auto gap = [&](Vec2 target) { return std::abs(position[axis] + ownOffset[axis] - target[axis]); };
        const Vec2 nearest = std::ranges::min(targets, {}, gap);
        line.setActive(toolOn && clickTimer > clickTreshold && gap(nearest) < normalSnapTreshold);
        if (!line.isActive()) return;
        position[axis] = nearest[axis] - ownOffset[axis];
        line.setLocalPosition(axis == 0 ? Vec2(nearest.x, 0) : Vec2(0, nearest.y));
    };
    snapOn(0, snapToolActiveX, *xSnapLine);
    snapOn(1, snapToolActiveY, *ySnapLine);
    return position;
}

void levelCreator::PlaceInBounds(Ref<Object> object, Vec3 move) {
    if (!object) return;
    const Vec3 moved = object->localPosition() + move;
    object->setLocalPosition(Vec3(glm::clamp(Vec2(moved), field.min, field.max), moved.z));
}

void levelCreator::showParentField(const Object& group) {
    parentFieldTransform->setPosition(Vec2(group.position()));
    parentFieldTransform->setAngle(group.angle());
    parentFieldTransform->show();
}

void levelCreator::finishGesture(Ref<Object> grabbed) {
    if (animatePanel->isActive()) {
        // The path editors record and save when they close.
        if (animatingPlacableObject) releaseKeyframe(grabbed);
    } else if (dragging_) {
        const bool draggedOut = grabbed->tag == draggableTag && !field.contains(grabbed->localPosition());
        if (draggedOut) return deleteSelected();
        if (!refuseMoveOfPointPath()) offerChangeToPath();
        writeAndSave(false);
    }
    setRotatorAndScaler();
}

bool levelCreator::refuseMoveOfPointPath() {
    constexpr float clearMove = 0.05f;
    if (selectedPlacable->movementPoints.empty()) return false;
    Object& object = *selectedPlacable->object();
    if (glm::distance(Vec2(object.position()), Vec2(*startObstaclePosition)) > clearMove) {
        objectWithMovement = selectedPlacable;
        ask(*objectHasMovementMessage);
    }
    object.setPosition(Vec2(*startObstaclePosition));
    return true;
}

void levelCreator::offerChangeToPath() {
    constexpr float clearMove = 0.025f;
    const placableObject& placable = *selectedPlacable;
    if (placable.movementPointsV2.empty()) return;

    moveVector = Vec3(Vec2(placable.object()->position() - *startObstaclePosition), 0);
    rotDifference = placable.totalRot - prevRot;
    scaleDifference = Vec2(placable.totalChangeX, placable.totalChangeY) / prevScale;
    if (glm::length(moveVector) > clearMove) ask(*moveOptionsPanel);
    if (rotDifference != 0) ask(*rotateOptionsPanel);
    if (scaleDifference != Vec2(1) && !keepsScaleOnPaths(placable.kind)) ask(*scaleOptionsPanel);
}

void levelCreator::moveWholePath() {
    changes.back().wholePath = true;
    MoveAllPoints(selectedPlacable, moveVector);
}

void levelCreator::rotateWholePath() {
    changes.back().wholePath = true;
    RotateAllPoints(selectedPlacable);
}

void levelCreator::scaleWholePath() {
    changes.back().wholePath = true;
    ScaleAllPoints(selectedPlacable);
}

void levelCreator::deleteSelected() {
    const Ref<placableObject> placable = selectedPlacable;
    addChange({changeType::Deleted, placable});
    deselect();

    parentDeleting = placable.as<placableParent>();
    if (parentDeleting) return ask(*parentDeletePanel);
    removeFromLevel(*placable);
}

void levelCreator::DeleteParent() {
    parentDeletePanel->hide();
    removeFromLevel(*std::exchange(parentDeleting, nullptr));
}

void levelCreator::keepParent() {
    parentDeletePanel->hide();
    parentDeleting = nullptr;
    Undo();
}

void levelCreator::removeFromLevel(placableObject& placable) {
    for (const Ref<placableObject>& follower : placables) {
        if (follower->synchronizedObject == &placable) follower->synchronizeWith(nullptr);
    }
    placable.DestroyPlacable();
    writeAndSave(false);
}

void levelCreator::refreshPerformanceRating() {
    float rating = 0;
    for (const Ref<placableObject>& placable : placables) {
        if (placable->isActive()) rating += placable->performanceRating;
    }
    setPerformanceRating(rating);
    weightBandShown_ = std::min(weightBandShown_, weightBand());
}

} // namespace pinvale
