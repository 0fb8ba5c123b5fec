/*
 * Sorts colliders by their object's name or their `reactableObject`, so renaming an object changes
 * how obstacles treat it. The player's ball is in play only once launched, yet it starts paths
 * even before that; extra balls do not start them.
 */
#include "play/obstacles/Touchers.h"

#include "play/Movement2.h"
#include "play/obstacles/reactableObject.h"

namespace pinvale {

bool isPlayerBall(const Collider& collider) {
    return collider.objectName() == "Ball";
}

bool isLaunchedBall(const Collider& collider) {
    // Contacts also end while the scene is torn down.
    return isPlayerBall(collider) && Movement2::instance && Movement2::instance->ballLounched;
}

bool isReactableExtraBall(const Collider& collider) {
    const auto marker = collider.get<reactableObject>();
    return marker && marker->reactable;
}

bool isBallInPlay(const Collider& collider) {
    return isLaunchedBall(collider) || isReactableExtraBall(collider);
}

bool startsPaths(const Collider& collider) {
    return isPlayerBall(collider) || collider.objectName() == "SpiderColider";
}

} // namespace pinvale
