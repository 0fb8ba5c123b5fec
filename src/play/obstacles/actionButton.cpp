/*
 * Links a button to keyframe paths: `ResetObject` finds them by ID, and `press` then sends
 * `OnButton` to those that still exist. Until a reset has run, a press reaches nothing.
 */
#include "play/obstacles/actionButton.h"

#include "editor/placableActionButton.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/parentObject.h"

namespace pinvale {

void actionButton::ResetObject() {
    // Both lists are rebuilt together, so a repeated reset adds no path twice.
    connectedMovementBehaviours.clear();
    placableActionButton->connectedPlacables.clear();

    // IDs repeat from level to level, and a feed has three of them at once.
    const Ref<Object> holder = parentObject::holderOf(*object());
    for (const auto& path : existing(Movement2::instance->movementBehavioursV2)) {
        if (std::ranges::count(connectedObjectsIDs, path->ID) == 0) continue;
        // Both sides climb past groups, so a path within a group still matches a button outside
        // it.
        if (parentObject::holderOf(*path->object()) != holder) continue;
        connectedMovementBehaviours.push_back(path);
        placableActionButton->connectedPlacables.push_back(path->placableObject);
    }
    showPressed(false);
}

void actionButton::press() {
    tellPaths(&MovementBehaviourV2::OnButton);
}

void actionButton::tellPaths(void (MovementBehaviourV2::*signal)()) const {
    forEachExisting(connectedMovementBehaviours, std::mem_fn(signal));
}

} // namespace pinvale
