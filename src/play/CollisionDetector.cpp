/*
 * Keeps the launcher's record of what the pulled ball overlaps while WaitingToRelease is set:
 * frame walls are listed, and an obstacle clears isNotTouching and tints the ball. Objects are
 * told apart by name alone, so renaming one changes how it is treated.
 */
#include "play/CollisionDetector.h"

#include "platform/storage/Preferences.h"
#include "play/BallLouncher.h"
#include "play/Registry.h"

namespace pinvale {
namespace {

bool isFrameWall(const Collider& collider) {
    return collider.objectName().starts_with('W');
}

bool isObstacle(const Collider& collider) {
    return !isFrameWall(collider) && collider.objectName() != "BallLouncher";
}

} // namespace

void CollisionDetector::onTriggerBegin(Ref<Collider> other) {
    if (other->isTrigger() || !Launcher->WaitingToRelease) return;

    if (isFrameWall(*other)) {
        Launcher->collWall = other;
        enrol(Launcher->wallsStartCollisions, other);
    } else if (isObstacle(*other) && other->objectName() != "SpiderColider") {
        Launcher->isNotTouching = false;
        BallSprite->color = inactiveColor;
    }
}

void CollisionDetector::onTriggerEnd(Ref<Collider> other) {
    // Ends are also sent while the scene is torn down.
    if (!other || !Launcher || !BallSprite) return;

    // Not tied to WaitingToRelease, so the ball also gets its colour back when it leaves an
    // obstacle after the release.
    if (isObstacle(*other)) {
        Launcher->isNotTouching = true;
        BallSprite->color = prefs().getFlag("Dark") && prefs().getInt("skin") == 0 ? LightColor : DarkColor;
    }
    if (Launcher->WaitingToRelease) {
        // In a corner, leaving the wall met first keeps the later one here.
        if (Launcher->collWall == other) Launcher->collWall = nullptr;
        withdraw(Launcher->wallsStartCollisions, other);
    }
}

} // namespace pinvale
