/*
 * Turns the pointer's state in a frame into callbacks on the object that was pressed. held_
 * remembers that object from the press on, so drags and the release reach it even when the pointer
 * has left its collider.
 */
#include "platform/input/ColliderPointer.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace pinvale {
namespace {

// Colliders of objects without a running pointer handler are passed over, so a press goes through
// them to the next one behind.
bool handlesPointer(const Object& object) {
    return std::ranges::any_of(object.components(), [](const auto& component) {
        return component->isRunning() && component->hasHook(Hook::Pointer);
    });
}

Ref<Object> handlerAt(Vec2 worldPoint) {
    for (const Ref<Collider>& collider : physics().collidersAt(worldPoint)) {
        if (handlesPointer(*collider->object())) return collider->object();
    }
    return {};
}

void send(Ref<Object> target, void (Component::*callback)()) {
    if (target) target->notify([callback](Component& component) { (component.*callback)(); });
}

} // namespace

void ColliderPointer::update(const Pointer& pointer, bool takenByUi) {
    // Not `released`: that frame may have passed while game time stood still.
    if (!pointer.held || pointer.pressed) send(std::exchange(held_, {}), &Component::onPointerUp);

    // The frame of a press sends no drag. If the UI took the press, held_ stays empty and later
    // drags go nowhere.
    if (!pointer.pressed) {
        send(held_, &Component::onPointerDrag);
    } else if (!takenByUi) {
        held_ = handlerAt(pointer.worldPosition());
        send(held_, &Component::onPointerDown);
    }
}

} // namespace pinvale
