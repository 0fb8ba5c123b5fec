/*
 * Moves the selected object with the finger and decides at the release what the move meant. While
 * dragging, the old state is recorded first, then the position is snapped to the grid and to the
 * lines, and last it is held within bounds. At the release an object outside the field is deleted,
 * one with a point path goes back, and one with keyframes may raise the question whether its whole
 * path should follow. These decisions compare the object with the values kept from the grab.
 */
#include "levelcode/levelCreator.h"

#include "editor/placableParent.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr Rect field{{-fieldHalfSize.x, -fieldHalfSize.y}, fieldHalfSize};
constexpr Vec2 ballHolderRange{1.7f, 3.7f};

/// One step of a level code's coordinates.
constexpr Vec2 gridStep{0.001040583f, 0.002081166f};

// Moves a position towards the field's lower left corner, onto a whole number of steps from it. At
// 0.0025 from the corner in x, the remainder 0.000419 is taken off, which leaves 0.002081, or two
// steps.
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
    const Vec2 before = levelPosition(object);
    setLevelPosition(object, snapToLines(snappedToGrid(toLevel(touch + offset))));

    const Ref<placableParent> group = object.parent()->get<placableParent>();
    const bool inGroup = bool(group);
    // An object in a group or in a path editor is kept within bounds. Any other may leave the
    // field, which finishGesture takes as a wish to delete it.
    const bool held = inGroup || animatePanel->isActive();
    if (inGroup) {
        // Within the level's field, and then within the group's, which gives way where it can.
        setLevelPosition(object, glm::clamp(levelPosition(object), field.min, field.max));
        // Must come before PlaceInBounds, which would cut off the very excess that tells how far
        // the centre should give way.
        if (!animatePanel->isActive()) yieldCentre(*group);
        showParentField(*object.parent());
    }
    if (selectedObject == ballHolder) {
        object.setLocalPosition(glm::clamp(Vec2(object.localPosition()), -ballHolderRange, ballHolderRange));
    } else if (held) {
        PlaceInBounds(selectedObject, Vec3(0));
    }
    // A group carried out of the field is on its way to be deleted, with all that it carries.
    if (object.get<placableParent>() && (held || field.contains(object.localPosition())))
        keepMembersInField(object, before);
}

// Lets a group's centre follow a member that is pulled past the edge of the group's field. In an
// unturned, unscaled group, a member 0.3 past the right edge moves the centre 0.3 to the right;
// the members stay where they are in the level, so the pulled one is back on the edge in local
// terms.
void levelCreator::yieldCentre(placableParent& group) {
    const Object& member = *selectedObject;
    const Vec2 wanted = member.localPosition();
    const Vec2 past = wanted - glm::clamp(wanted, field.min, field.max);
    // A group that turns in play turns about its centre, and another centre would change the paths
    // of its members.
    if (past == Vec2(0) || turnsInPlay(group)) return;

    // How far the centre may go, in the group's axes: each member and its path stay within the group's field.
    Rect allowed{Vec2(-std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())};
    const auto keep = [&](Vec2 place) {
        // A place stays in the field if the centre moves by no more than this. With a half size of
        // 5, a member at x = -4 allows moves from -9 to 1, so a wanted move of 3 becomes 1.
        allowed = {glm::max(allowed.min, place - fieldHalfSize), glm::min(allowed.max, place + fieldHalfSize)};
    };
    for (const Ref<placableObject>& other : group.connectedPlacables) {
        if (!other->isActive()) continue;
        if (other->object() != &member) {
            const Rect bounds = other->pathBounds();
            keep(bounds.min);
            keep(bounds.max);
            continue;
        }
        // Its first keyframe goes where it goes.
        for (std::size_t i = 1; i < other->movementPointsV2.size(); ++i) keep(other->movementPointsV2[i].newPosition);
    }

    // And the group with its own path stays within its parent's field.
    Object& centre = *group.object();
    const Vec2 at = centre.localPosition();
    const Rect own = group.pathBounds();
    const Vec2 move = rotated(glm::clamp(past, allowed.min, allowed.max), centre.localAngle());
    // `move` has been turned from the group's axes into its parent's, in which both the path
    // bounds and the centre's position are given.
    const Vec2 place = at + glm::clamp(move, field.min - own.min, field.max - own.max);
    if (place == at) return;
    // The flag lets only the first shift add a record, with the centre's place from before it.
    // Later shifts of the same drag would otherwise fill the undo list.
    if (!std::exchange(centreSaved_, true)) pushChange({changeType::CentreMoved, &group, at});
    group.moveCenter(place);
}

bool levelCreator::turnsInPlay(const placableObject& placable) {
    const std::vector<MovementPointV2>& keyframes = placable.movementPointsV2;
    const auto turned = [&](const MovementPointV2& keyframe) {
        return keyframe.GetTotalRot() != keyframes.front().GetTotalRot();
    };
    // An empty path is fine here, as the first keyframe is read only when there is a keyframe to
    // compare with it.
    return placable.constantRot != 0 || std::ranges::any_of(keyframes, turned);
}

// Called after the group has moved, and shortens that move so that members which stood in the
// field remain there. With the edge at 5 and a member that stood at 4, a move of 3 to the right
// becomes 1. Each range taken in contains zero, so together they cannot contradict each other.
void levelCreator::keepMembersInField(Object& group, Vec2 before) {
    const Vec2 move = levelPosition(group) - before;
    Rect allowed{Vec2(-std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::max())};
    for (const Ref<placableObject>& member : group.allBelow<placableObject>()) {
        if (member->object() == &group || !member->isActive()) continue;
        const Vec2 stood = levelPosition(*member->object()) - move;
        // One that a code put outside does not hold the others back.
        if (!field.contains(stood)) continue;
        allowed = {glm::max(allowed.min, field.min - stood), glm::min(allowed.max, field.max - stood)};
    }
    setLevelPosition(group, before + glm::clamp(move, allowed.min, allowed.max));
}

Vec2 levelCreator::snapToLines(Vec2 position) {
    // Each is a point that the object's own snap point may line up with.
    const Vec2 ownOffset = selectedPlacable->snapOffset;
    // The level's centre is a target from the start, so the search for the nearest one has at
    // least one entry.
    std::vector<Vec2> targets{Vec2(0)};
    for (const Ref<placableObject>& other : placables) {
        // Whatever hangs below the dragged object moves along with it and is no fixed line to snap
        // to.
        if (other->isActive() && !other->object()->isWithin(selectedObject)) {
            targets.push_back(levelPosition(*other->object()) + other->snapOffset);
        }
    }
    if (animatingPlacableObject) {
        const Affine& toWorld = animatingPlacableObject->object()->parent()->transform();
        const std::vector<MovementPointV2>& keyframes = animatingPlacableObject->movementPointsV2;
        for (int i = 0; i < std::ssize(keyframes); ++i) {
            if (i == selectedMovementPoint) continue;
            // Keyframes are positions in the parent's space and go through the world to the level.
            // They name the object's place, so its snap offset is added to compare like with like.
            targets.push_back(toLevel(toWorld.point(keyframes[i].newPosition)) + ownOffset);
        }
    }

    // A snap never takes any part of the object further past the frame than the touch put it.
    const Rect bounds = boundsInLevel(*selectedObject);
    const Vec2 stands = levelPosition(*selectedObject);
    // The object still stands at its old place here, so its bounds are shifted by the distance to
    // the place in question. With the field ending at 5 and bounds at 4.8, a shift of 0.5 gives an
    // overhang of 0.3.
    const auto overhang = [&](int axis, float place) {
        const float shift = place - stands[axis];
        return std::max(field.min[axis] - (bounds.min[axis] + shift), 0.0f) +
               std::max(bounds.max[axis] + shift - field.max[axis], 0.0f);
    };
    const auto snapOn = [&](int axis, bool toolOn, Object& line) {
        const auto gap = [&](Vec2 target) { return std::abs(position[axis] + ownOffset[axis] - target[axis]); };
        const Vec2 nearest = std::ranges::min(targets, {}, gap);
        const bool inFrame = overhang(axis, nearest[axis] - ownOffset[axis]) <= overhang(axis, position[axis]);
        // The line is visible exactly when its axis snaps. The two axes are handled apart and may
        // snap to different targets.
        line.setActive(toolOn && clickTimer > clickTreshold && gap(nearest) < normalSnapTreshold && inFrame);
        if (!line.isActive()) return;
        position[axis] = nearest[axis] - ownOffset[axis];
        line.setLocalPosition(axis == 0 ? Vec2(nearest.x, 0) : Vec2(0, nearest.y));
    };
    snapOn(0, snapToolActiveX, *xSnapLine);
    snapOn(1, snapToolActiveY, *ySnapLine);
    return position;
}

Rect levelCreator::boundsInLevel(const Object& object) const {
    const Vec2 place = levelPosition(object);
    // Starts from the object's own place, so one without colliders yields a single point.
    Rect bounds{place, place};
    for (const Ref<Collider>& collider : object.allBelow<Collider>()) {
        const Rect box = collider->bounds();
        bounds = {glm::min(bounds.min, toLevel(box.min)), glm::max(bounds.max, toLevel(box.max))};
    }
    return bounds;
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
        // deleteSelected saves by itself and ends the selection, so the handles need no update.
        if (draggedOut) return deleteSelected();
        if (!refuseMoveOfPointPath()) offerChangeToPath();
        writeAndSave(false);
    }
    setRotatorAndScaler();
}

// Puts an object with a point path back where it was grabbed. The message comes only for a move of
// more than 0.05, so a shaky tap goes back silently. The result is true even without a move, which
// keeps offerChangeToPath out.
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
    // Scale is compared as a ratio, unlike position and rotation: from 2 to 3 gives 1.5, and 1
    // means no change.
    scaleDifference = Vec2(placable.totalChangeX, placable.totalChangeY) / prevScale;
    if (glm::length(moveVector) > clearMove) ask(*moveOptionsPanel);
    if (rotDifference != 0) ask(*rotateOptionsPanel);
    if (scaleDifference != Vec2(1) && !keepsScaleOnPaths(placable.kind)) ask(*scaleOptionsPanel);
}

void levelCreator::moveWholePath() {
    // The last record must still be that of the gesture, so nothing may be recorded between the
    // release and the player's answer. The same holds for turning and scaling.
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
    // Recorded before the question about a group is asked; keepParent takes the record back with
    // Undo when the player declines.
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
        // Followers are released before the object goes, so that none stays synchronised with
        // something no longer in the level.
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
    // Can only lower the band: shown 2 with a present band of 1 becomes 1, while shown 1 stays 1
    // when the weight rises.
    weightBandShown_ = std::min(weightBandShown_, weightBand());
}

} // namespace pinvale
