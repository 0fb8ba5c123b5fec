/*
 * Carries an object's state between the editor's fields and an ObjectDescription, and sets up its
 * movement for play. Writing picks one of two forms, a point path if there are movementPoints and
 * a motion otherwise; reading accepts the same two. readCode sets the pose, then readMovement
 * takes the ID and the path. Outside creative mode, readMovement goes on to add the component that
 * moves the object, which copies the fields just read. writeMovementV2 and readMovementV2 do the
 * same for a motion alone, as text.
 */
#include "editor/placableObject.h"

#include "levelcode/MovementCurves.h"
#include "levelformat/LevelCode.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/RotatingObstacle.h"
#include "play/obstacles/movementBehaviour.h"

namespace pinvale {

ObjectDescription placableObject::writeCode() {
    ObjectDescription record{.kind = kind,
                             .position = object()->localPosition(),
                             .rotation = object()->localAngle(),
                             .scale = {totalChangeX, totalChangeY},
                             .detail = ownDigit(),
                             .links = linkedIds(),
                             .stepsRead = stepsRead_};
    writeMovement(record);
    return record;
}

// The record gets either a motion or a point path, never both. An object without any path still
// writes a motion, since that also carries spin and freezing.
void placableObject::writeMovement(ObjectDescription& record) {
    describeIdAndPartner(record);
    if (movementPoints.empty()) {
        record.motion = describeMotion();
    } else {
        record.pointPath = describePointPath();
    }
}

std::string placableObject::writeMovementV2() {
    ObjectDescription record{.motion = describeMotion(), .stepsRead = stepsRead_};
    describeIdAndPartner(record);
    // If no motion block comes back, the snapshot is an empty string.
    const auto block = levelcode::writeMotion(record);
    return block ? *block : std::string();
}

void placableObject::describeIdAndPartner(ObjectDescription& record) {
    // A linked partner's present ID replaces the stored one first, as it may have changed since
    // the link was made. A partner with ID 7 is stored as 8 and written as 7; a stored 0 writes no
    // partner.
    if (synchronizedObject) synchronizedObjectID = synchronizedObject->ID + 1;
    if (synchronizedObjectID > 0) record.partner = synchronizedObjectID - 1;
    if (ID != notWritten) record.id = ID;
}

Motion placableObject::describeMotion() const {
    Motion motion{.mode = static_cast<PathMode>(movementMode),
                  .loopIndex = loopPointIndex,
                  .speedRatio = synchSpeedRatio,
                  .spin = constantRot,
                  .spinDirection = rotationDirection,
                  .freezeOnHit = freezeOnHit,
                  .freezeOnButton = freezeOnButton,
                  .freezeTime = freezeInterval};
    for (const MovementPointV2& point : movementPointsV2) motion.keyframes.push_back(point.keyframe());
    return motion;
}

PointPath placableObject::describePointPath() const {
    PointPath path{
        .speed = movementSpeed, .mode = static_cast<PathMode>(movementMode), .activationMode = movementActivationMode};
    for (const MovementPointAllAxis& point : movementPoints) path.points.emplace_back(point.position);
    return path;
}

// Null entries and objects without a written ID are skipped, so the result can be shorter than the
// input and its indexes need not match.
std::vector<int> placableObject::idsOf(const Refs<placableObject>& placables) {
    std::vector<int> ids;
    for (const Ref<placableObject>& placable : placables) {
        if (placable && placable->ID != notWritten) ids.push_back(placable->ID);
    }
    return ids;
}

void placableObject::readCode(const ObjectDescription& record, int version) {
    // Codes of version 0 say nothing of the spin here; for these kinds it comes from switching on
    // the object's own RotatingObstacle, if it has one.
    if (version < 1 && spinsInOldCodes(kind)) {
        if (const auto spinner = get<RotatingObstacle>()) spinner->setEnabled(true);
    }
    stepsRead_ = record.stepsRead;
    Object& objTransform = *object();
    objTransform.setLocalPosition(record.position);
    objTransform.setLocalAngles({0, 0, record.rotation});
    SetStartScale(record.scale.x, record.scale.y);
    // Read back from the object, so the total starts from the angle it actually reports.
    totalRot = objTransform.localAngle();
    // Has to follow the angle: placableRotatable turns its range indicator by the object's current
    // angle when it reads its digit.
    if (record.detail) readOwnDigit(*record.detail);
}

// With `creative` set, only the editor's fields are filled and no play component is added. A
// motion wins over a point path, a point path without points is ignored, and links are read only
// along with a motion.
void placableObject::readMovement(const ObjectDescription& record, int version, bool creative) {
    if (record.id) ID = *record.id;
    if (record.motion) {
        takeMotion(record);
        readLinks(record.links);
        // Comes after takeMotion because playMotion reads the object's fields, not the record.
        if (!creative) playMotion(version);
    } else if (record.pointPath && !record.pointPath->points.empty()) {
        takePointPath(record);
        if (creative) {
            object()->setLocalPosition(record.pointPath->points.front());
        } else {
            playPointPath();
        }
    }
}

// Text that cannot be parsed leaves the object as it was. The ID and links are not taken from a
// snapshot.
void placableObject::readMovementV2(std::string_view snapshot) {
    const auto record = levelcode::parseMotion(snapshot);
    if (!record) return;
    stepsRead_.add(record->stepsRead);
    takeMotion(*record);
}

// `record.motion` must be set. Spin and freezing are taken in every case, because an object can
// spin without a path.
void placableObject::takeMotion(const ObjectDescription& record) {
    const Motion& motion = *record.motion;
    constantRot = motion.spin;
    rotationDirection = motion.spinDirection;
    freezeOnHit = motion.freezeOnHit;
    freezeOnButton = motion.freezeOnButton;
    freezeInterval = motion.freezeTime;
    movementPointsV2.assign(motion.keyframes.begin(), motion.keyframes.end());
    // Mode, loop, partner, ratio and total rotation belong to the keyframes; without any, these
    // fields keep their present values.
    if (movementPointsV2.empty()) return;

    movementMode = static_cast<int>(motion.mode);
    loopPointIndex = motion.loopIndex;
    // No partner gives -1 + 1 = 0, the stored form of none, while partner 0 gives 1.
    synchronizedObjectID = record.partner.value_or(-1) + 1;
    synchSpeedRatio = motion.speedRatio;
    totalRot = movementPointsV2.front().GetTotalRot();
}

// `record.pointPath` must be set. The old points are replaced, not added to.
void placableObject::takePointPath(const ObjectDescription& record) {
    const PointPath& path = *record.pointPath;
    movementMode = static_cast<int>(path.mode);
    movementActivationMode = path.activationMode;
    movementSpeed = path.speed;
    synchronizedObjectID = record.partner.value_or(-1) + 1;
    movementPoints.clear();
    for (const Vec2 point : path.points) movementPoints.push_back({Vec3(point, 0)});
}

void placableObject::playMotion(int version) {
    // In version 1 the sign of the converted value gives the direction, so any value but 0 spins.
    // Other versions keep the direction apart in rotationDirection, so constantRot itself must be
    // above 0.
    const float clockwiseSpeed = version == 1 ? getRotationY(constantRot) : spinSpeed();
    const bool spins = version == 1 ? clockwiseSpeed != 0 : constantRot > 0;
    // An object that neither moves nor spins gets no component.
    if (movementPointsV2.empty() && !spins) return;

    const auto ratio = static_cast<float>(synchSpeedRatio);
    MovementBehaviourV2& path = *object()->add<MovementBehaviourV2>();
    path.placableObject = this;
    path.ID = ID;
    path.startMovementPoints = movementPointsV2;
    path.returnMode = movementMode;
    path.loopIndex = loopPointIndex;
    path.synchronizedObjectID = synchronizedObjectID;
    // Ratios from 1 up are used as they are; negative ones stand for a fraction. So 3 stays 3, and
    // -4 becomes 1 / 4 = 0.25.
    path.synchRatio_ = ratio >= 1 ? ratio : 1 / -ratio;
    path.freezeScale = keepsScaleOnPaths(kind);
    // Uses the angle the object has now, so readCode must have set the pose before.
    path.startRotation = object()->localAngle();
    // The path turns the opposite way to clockwiseSpeed, hence the changed sign.
    path.constantRotation = -clockwiseSpeed;
    path.freezeOnHit = freezeOnHit;
    path.freezeOnButton = freezeOnButton;
    path.freezeTime = freezeInterval;
}

// Unlike playMotion this adds its component unconditionally; readMovement calls it only for a path
// with at least one point.
void placableObject::playPointPath() {
    movementBehaviour& path = *object()->add<movementBehaviour>();
    path.ID = ID;
    path.movementPoints = movementPoints;
    path.startMovementPoints = movementPoints;
    path.movementMode = movementMode;
    path.movementActivationMode = movementActivationMode;
    path.synchronizedObjectID = synchronizedObjectID;
    path.setSpeed(movementSpeed);
}

} // namespace pinvale
